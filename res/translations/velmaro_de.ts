<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Ca&amp;talog...</source>
        <translation>Ka&amp;talog...</translation>
    </message>
    <message>
        <source>E&amp;xtract Parts...</source>
        <translation>Stimmen e&amp;xtrahieren...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Seiten&amp;ansicht</translation>
    </message>
    <message>
        <source>Page Set&amp;up...</source>
        <translation>Seite ein&amp;richten...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Copy to C&amp;lipboard</source>
        <translation>In die &amp;Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Set Se&amp;lection...</source>
        <translation>Aus&amp;wahl festlegen...</translation>
    </message>
    <message>
        <source>Insert &amp;File...</source>
        <translation>&amp;Datei einfügen...</translation>
    </message>
    <message>
        <source>S&amp;ections</source>
        <translation>A&amp;bschnitte</translation>
    </message>
    <message>
        <source>&amp;Add New Section</source>
        <translation>Neuen Abschnitt &amp;anhängen</translation>
    </message>
    <message>
        <source>&amp;Insert New Section</source>
        <translation>Neuen Abschnitt &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete Section</source>
        <translation>Abschnitt &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Reorder Sections...</source>
        <translation>Abschnitte &amp;umordnen...</translation>
    </message>
    <message>
        <source>&amp;Copy Section</source>
        <translation>Abschnitt &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy Sections in a &amp;New Document...</source>
        <translation>Abschnitte in ein &amp;neues Dokument kopieren...</translation>
    </message>
    <message>
        <source>Text at &amp;Beginning of Section...</source>
        <translation>Text am &amp;Anfang des Abschnitts...</translation>
    </message>
    <message>
        <source>Text at &amp;End of Section...</source>
        <translation>Text am &amp;Ende des Abschnitts...</translation>
    </message>
    <message>
        <source>St&amp;aves</source>
        <translation>&amp;Systeme</translation>
    </message>
    <message>
        <source>Add &amp;Tablature Staff</source>
        <translation>&amp;Tabulatursystem hinzufügen</translation>
    </message>
    <message>
        <source>Add &amp;Mensural Staff</source>
        <translation>&amp;Mensuralsystem hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete Staff</source>
        <translation>System &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Group Staves...</source>
        <translation>Systeme &amp;gruppieren...</translation>
    </message>
    <message>
        <source>Add &amp;Layer</source>
        <translation>&amp;Stimme hinzufügen</translation>
    </message>
    <message>
        <source>D&amp;elete Layer</source>
        <translation>Stimme l&amp;öschen</translation>
    </message>
    <message>
        <source>&amp;Measures</source>
        <translation>&amp;Takte</translation>
    </message>
    <message>
        <source>&amp;Insert New Measure</source>
        <translation>Neuen Takt &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete Measure</source>
        <translation>Takt &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Join To Left Measure</source>
        <translation>Mit linkem Takt &amp;verbinden</translation>
    </message>
    <message>
        <source>&amp;Split Measure</source>
        <translation>Takt &amp;teilen</translation>
    </message>
    <message>
        <source>Re&amp;beam Notes</source>
        <translation>Balken &amp;neu setzen</translation>
    </message>
    <message>
        <source>A&amp;uto Rebeam</source>
        <translation>Balken a&amp;utomatisch</translation>
    </message>
    <message>
        <source>&amp;Fill Rhythmic Values</source>
        <translation>Rhythmuswerte &amp;ergänzen</translation>
    </message>
    <message>
        <source>Clea&amp;n Rhythmic Values</source>
        <translation>Rhythmuswerte &amp;bereinigen</translation>
    </message>
    <message>
        <source>Rhythmic Sign &amp;on Main Beat</source>
        <translation>Rhythmuszeichen auf dem &amp;Hauptschlag</translation>
    </message>
    <message>
        <source>T&amp;ranspose Staff...</source>
        <translation>System t&amp;ransponieren...</translation>
    </message>
    <message>
        <source>Transpose &amp;Section...</source>
        <translation>Abschnitt tr&amp;ansponieren...</translation>
    </message>
    <message>
        <source>Notation One Octave &amp;Higher</source>
        <translation>Notation eine Oktave &amp;höher</translation>
    </message>
    <message>
        <source>Notation One Octave &amp;Lower</source>
        <translation>Notation eine Oktave &amp;tiefer</translation>
    </message>
    <message>
        <source>Cover page...</source>
        <translation>Titelseite...</translation>
    </message>
    <message>
        <source>Preface...</source>
        <translation>Vorwort...</translation>
    </message>
    <message>
        <source>Postscript...</source>
        <translation>Nachwort...</translation>
    </message>
    <message>
        <source>Table of Contents...</source>
        <translation>Inhaltsverzeichnis...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;ToolBars</source>
        <translation>&amp;Symbolleisten</translation>
    </message>
    <message>
        <source>&amp;Main Toolbar</source>
        <translation>&amp;Hauptsymbolleiste</translation>
    </message>
    <message>
        <source>&amp;Playback Toolbar</source>
        <translation>&amp;Wiedergabeleiste</translation>
    </message>
    <message>
        <source>&amp;Customize...</source>
        <translation>&amp;Anpassen...</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>&amp;Measure Attributes Box</source>
        <translation>&amp;Taktattribute</translation>
    </message>
    <message>
        <source>&amp;Note Attributes Box</source>
        <translation>&amp;Notenattribute</translation>
    </message>
    <message>
        <source>&amp;Previous Section</source>
        <translation>&amp;Vorheriger Abschnitt</translation>
    </message>
    <message>
        <source>Ne&amp;xt Section</source>
        <translation>&amp;Nächster Abschnitt</translation>
    </message>
    <message>
        <source>Go To S&amp;ection...</source>
        <translation>Gehe zu A&amp;bschnitt...</translation>
    </message>
    <message>
        <source>&amp;Go To Measure...</source>
        <translation>&amp;Gehe zu Takt...</translation>
    </message>
    <message>
        <source>Next S&amp;taff</source>
        <translation>Nächstes S&amp;ystem</translation>
    </message>
    <message>
        <source>Previous St&amp;aff</source>
        <translation>Vorheriges Sy&amp;stem</translation>
    </message>
    <message>
        <source>Next &amp;Layer</source>
        <translation>Nächste St&amp;imme</translation>
    </message>
    <message>
        <source>Previous La&amp;yer</source>
        <translation>Vorherige Stim&amp;me</translation>
    </message>
    <message>
        <source>&amp;Reduce Font Dimension</source>
        <translation>Schrift &amp;verkleinern</translation>
    </message>
    <message>
        <source>&amp;Enlarge Font Dimension</source>
        <translation>Schrift ver&amp;größern</translation>
    </message>
    <message>
        <source>&amp;Transcribe</source>
        <translation>Ü&amp;bertragen</translation>
    </message>
    <message>
        <source>&amp;Tablature to Mensural...</source>
        <translation>&amp;Tabulatur in Mensuralnotation...</translation>
    </message>
    <message>
        <source>&amp;Mensural to Tablature...</source>
        <translation>&amp;Mensuralnotation in Tabulatur...</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Wiedergabe</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>Pa&amp;use</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>Continuos &amp;Repeat</source>
        <translation>&amp;Endlos wiederholen</translation>
    </message>
    <message>
        <source>Play &amp;Repeat Signs</source>
        <translation>&amp;Wiederholungszeichen spielen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Section &amp;Options...</source>
        <translation>Abschnitts&amp;optionen...</translation>
    </message>
    <message>
        <source>&amp;Page &amp;&amp; Layout Options...</source>
        <translation>&amp;Seiten- und Layoutoptionen...</translation>
    </message>
    <message>
        <source>&amp;Tablature &amp;&amp; Notation Style...</source>
        <translation>&amp;Tabulatur- und Notationsstil...</translation>
    </message>
    <message>
        <source>&amp;Fonts...</source>
        <translation>Sc&amp;hriften...</translation>
    </message>
    <message>
        <source>&amp;Alternative Tablature symbols...</source>
        <translation>&amp;Alternative Tabulaturzeichen...</translation>
    </message>
    <message>
        <source>&amp;MIDI Options...</source>
        <translation>&amp;MIDI-Optionen...</translation>
    </message>
    <message>
        <source>MIDI &amp;Device...</source>
        <translation>MIDI-&amp;Gerät...</translation>
    </message>
    <message>
        <source>Page &amp;Editing Mode</source>
        <translation>Seiten&amp;bearbeitung</translation>
    </message>
    <message>
        <source>Full Page &amp;View</source>
        <translation>&amp;Ganze Seite</translation>
    </message>
    <message>
        <source>Full &amp;Width View</source>
        <translation>Volle &amp;Breite</translation>
    </message>
    <message>
        <source>Paper &amp;Background</source>
        <translation>Papier&amp;hintergrund</translation>
    </message>
    <message>
        <source>Edit Window &amp;Colours...</source>
        <translation>&amp;Fensterfarben...</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Sprache...</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Duplicate Window</source>
        <translation>Fenster &amp;duplizieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Keyboard Map...</source>
        <translation>&amp;Tastaturbelegung...</translation>
    </message>
    <message>
        <source>&amp;About Velmaro...</source>
        <translation>&amp;Über Velmaro...</translation>
    </message>
    <message>
        <source>Velmaro Toolbar</source>
        <translation>Velmaro-Symbolleiste</translation>
    </message>
    <message>
        <source>Velmaro Playback Toolbar</source>
        <translation>Velmaro-Wiedergabeleiste</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>MIDI playback progress</source>
        <translation>Fortschritt der MIDI-Wiedergabe</translation>
    </message>
    <message>
        <source>Section title</source>
        <translation>Titel des Abschnitts</translation>
    </message>
    <message>
        <source>Current measure number</source>
        <translation>Aktuelle Taktnummer</translation>
    </message>
</context>
<context>
    <name>CustomizeDialog</name>
    <message>
        <source>Customize</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Symbolleisten</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
</context>
</TS>
