<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ApplicationDialogs</name>
    <message>
        <source>Windows Bitmap (*.bmp)|*.bmp|Windows or OS/2 DIB (*.dib)|*.dib|Windows Enhanced Metafile (*.emf)|*.emf|CompuServe Graphic Interchange (*.gif)|*.gif|Windows Icon (*.ico)|*.ico|JPEG Format (*.jpg)|*.jpg|Windows Metafile (*.wmf)|*.wmf|All Files (*.*)|*.*||</source>
        <translation type="vanished">Windows-Bitmap (*.bmp)|*.bmp|Windows- oder OS/2-DIB (*.dib)|*.dib|Windows-Erweiterte-Metadatei (*.emf)|*.emf|CompuServe-GIF-Grafik (*.gif)|*.gif|Windows-Symbol (*.ico)|*.ico|JPEG-Format (*.jpg)|*.jpg|Windows-Metadatei (*.wmf)|*.wmf|Alle Dateien (*.*)|*.*||</translation>
    </message>
    <message>
        <source>SVG Pictures (*.svg)</source>
        <translation>SVG-Bilder (*.svg)</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp)|*.bmp|Windows or OS/2 DIB (*.dib)|*.dib|Windows Enhanced Metafile (*.emf)|*.emf|CompuServe Graphic Interchange (*.gif)|*.gif|Windows Icon (*.ico)|*.ico|JPEG Format (*.jpg)|*.jpg|Portable Network Graphics (*.png)|*.png|Scalable Vector Graphics (*.svg)|*.svg|Windows Metafile (*.wmf)|*.wmf|All Files (*.*)|*.*||</source>
        <translation>Windows-Bitmap (*.bmp)|*.bmp|Windows- oder OS/2-DIB (*.dib)|*.dib|Windows-Erweiterte-Metadatei (*.emf)|*.emf|CompuServe-GIF-Grafik (*.gif)|*.gif|Windows-Symbol (*.ico)|*.ico|JPEG-Format (*.jpg)|*.jpg|PNG-Grafik (*.png)|*.png|SVG-Vektorgrafik (*.svg)|*.svg|Windows-Metadatei (*.wmf)|*.wmf|Alle Dateien (*.*)|*.*||</translation>
    </message>
</context>
<context>
    <name>BarEntriesPage</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorheriger</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>Nä&amp;chster</translation>
    </message>
</context>
<context>
    <name>BeatUnits</name>
    <message>
        <source>Whole Note</source>
        <translation>Ganze Note</translation>
    </message>
    <message>
        <source>Dotted Half Note</source>
        <translation>Punktierte Halbe</translation>
    </message>
    <message>
        <source>Half Note</source>
        <translation>Halbe Note</translation>
    </message>
    <message>
        <source>Dotted Quarter Note</source>
        <translation>Punktierte Viertel</translation>
    </message>
    <message>
        <source>Quarter Note</source>
        <translation>Viertelnote</translation>
    </message>
    <message>
        <source>Dotted Eighth Note</source>
        <translation>Punktierte Achtel</translation>
    </message>
    <message>
        <source>Eighth Note</source>
        <translation>Achtelnote</translation>
    </message>
    <message>
        <source>Dotted Sixteenth Note</source>
        <translation>Punktierte Sechzehntel</translation>
    </message>
    <message>
        <source>Sixteenth Note</source>
        <translation>Sechzehntelnote</translation>
    </message>
</context>
<context>
    <name>BuiltInTunings</name>
    <message>
        <source>Chitarrone</source>
        <translation>Chitarrone</translation>
    </message>
    <message>
        <source>Old tuning (9 c.), Vieil ton</source>
        <translation>Alte Stimmung (9 Chöre), Vieil ton</translation>
    </message>
    <message>
        <source>Cordes avalée (9 c.) - Brunelleto</source>
        <translation>Cordes avalée (9 Chöre) - Brunelleto</translation>
    </message>
    <message>
        <source>Cordes avalée (9 c.) - Corvan</source>
        <translation>Cordes avalée (9 Chöre) - Corvan</translation>
    </message>
    <message>
        <source>Old tuning (10 c.), Vieil ton</source>
        <translation>Alte Stimmung (10 Chöre), Vieil ton</translation>
    </message>
    <message>
        <source>Harp-way, Harpe bécarre</source>
        <translation>Harfenstimmung, Harpe bécarre</translation>
    </message>
    <message>
        <source>Tamberly, Harpe</source>
        <translation>Tamberly, Harpe</translation>
    </message>
    <message>
        <source>English Fenwarde, Tierce bécarre</source>
        <translation>Englische Fenwarde, Tierce bécarre</translation>
    </message>
    <message>
        <source>Pellavine, Tierce bemol</source>
        <translation>Pellavine, Tierce bemol</translation>
    </message>
    <message>
        <source>French Flat, Ton ravissant</source>
        <translation>Französisches Be, Ton ravissant</translation>
    </message>
    <message>
        <source>D major, Bécarre enrhumé</source>
        <translation>D-Dur, Bécarre enrhumé</translation>
    </message>
    <message>
        <source>D minor (13 c.), Ton enrhumé</source>
        <translation>d-Moll (13 Chöre), Ton enrhumé</translation>
    </message>
    <message>
        <source>Mandolino</source>
        <translation>Mandolino</translation>
    </message>
    <message>
        <source>Mandolino milanese</source>
        <translation>Mandolino milanese</translation>
    </message>
    <message>
        <source>Mandora</source>
        <translation>Mandora</translation>
    </message>
    <message>
        <source>Bandora</source>
        <translation>Bandora</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Velmaro</source>
        <translation>Über Velmaro</translation>
    </message>
    <message>
        <source>%1.%2
Build %3 - Revision %4</source>
        <translation>%1.%2
Build %3 – Revision %4</translation>
    </message>
    <message>
        <source>Copyright (C) the Velmaro developers</source>
        <translation>Copyright (C) die Velmaro-Entwickler</translation>
    </message>
</context>
<context>
    <name>CAltLetters</name>
    <message>
        <source>Alternative letters</source>
        <translation>Alternative Buchstaben</translation>
    </message>
</context>
<context>
    <name>CAnnotationText</name>
    <message>
        <source>Section annotations</source>
        <translation>Anmerkungen zum Abschnitt</translation>
    </message>
</context>
<context>
    <name>CBarAttrPage1</name>
    <message>
        <source>Repeat opening</source>
        <translation>Wiederholungsbeginn</translation>
    </message>
    <message>
        <source>Repeat closing</source>
        <translation>Wiederholungsende</translation>
    </message>
    <message>
        <source>First ending</source>
        <translation>Erste Klammer</translation>
    </message>
    <message>
        <source>Second ending</source>
        <translation>Zweite Klammer</translation>
    </message>
    <message>
        <source>Two bar lines with dots between</source>
        <translation>Zwei Taktstriche mit Punkten dazwischen</translation>
    </message>
    <message>
        <source>Closing flourish</source>
        <translation>Schlussschnörkel</translation>
    </message>
    <message>
        <source>Dashed bar line</source>
        <translation>Gestrichelter Taktstrich</translation>
    </message>
    <message>
        <source>Short bar line above the staff</source>
        <translation>Kurzer Taktstrich über dem System</translation>
    </message>
    <message>
        <source>Hidden bar line</source>
        <translation>Unsichtbarer Taktstrich</translation>
    </message>
    <message>
        <source>Double bar line</source>
        <translation>Doppelstrich</translation>
    </message>
    <message>
        <source>Final bar line</source>
        <translation>Schlussstrich</translation>
    </message>
    <message>
        <source>Thick and thin bar lines at the start of the staff</source>
        <translation>Dicker und dünner Taktstrich am Systemanfang</translation>
    </message>
    <message>
        <source>Remove all marks</source>
        <translation>Alle Zeichen entfernen</translation>
    </message>
    <message>
        <source>Bar # offset</source>
        <translation>Taktnr.-Versatz</translation>
    </message>
</context>
<context>
    <name>CBarAttrPage2</name>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>C with a dot</source>
        <translation>C mit Punkt</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Circle with a dot</source>
        <translation>Kreis mit Punkt</translation>
    </message>
    <message>
        <source>C followed by 3</source>
        <translation>C gefolgt von 3</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>C with a stroke</source>
        <translation>Durchgestrichenes C</translation>
    </message>
    <message>
        <source>C with a dot and a stroke</source>
        <translation>C mit Punkt und Strich</translation>
    </message>
    <message>
        <source>Circle with a stroke</source>
        <translation>Durchgestrichener Kreis</translation>
    </message>
    <message>
        <source>Circle with a dot and a stroke</source>
        <translation>Kreis mit Punkt und Strich</translation>
    </message>
    <message>
        <source>C with a stroke followed by 3</source>
        <translation>Durchgestrichenes C gefolgt von 3</translation>
    </message>
    <message>
        <source>Numeric meter</source>
        <translation>Taktart mit Zahlen</translation>
    </message>
    <message>
        <source>Remove the meter</source>
        <translation>Taktart entfernen</translation>
    </message>
</context>
<context>
    <name>CBarAttrPage3</name>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>&amp;Attach to current chord</source>
        <translation>An aktuellen &amp;Akkord binden</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Schrift</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>X pos (1/10 mm)</source>
        <translation>X-Pos. (1/10 mm)</translation>
    </message>
    <message>
        <source>Y pos (1/10 mm)</source>
        <translation>Y-Pos. (1/10 mm)</translation>
    </message>
</context>
<context>
    <name>CBarAttrPage4</name>
    <message>
        <source>Cb Maj / Ab Min (7b)</source>
        <translation>Ces-Dur / as-Moll (7b)</translation>
    </message>
    <message>
        <source>Gb Maj / Eb Min (6b)</source>
        <translation>Ges-Dur / es-Moll (6b)</translation>
    </message>
    <message>
        <source>Db Maj / Bb Min (5b)</source>
        <translation>Des-Dur / b-Moll (5b)</translation>
    </message>
    <message>
        <source>Ab Maj / F Min (4b)</source>
        <translation>As-Dur / f-Moll (4b)</translation>
    </message>
    <message>
        <source>Eb Maj / C Min (3b)</source>
        <translation>Es-Dur / c-Moll (3b)</translation>
    </message>
    <message>
        <source>Bb Maj / G Min (2b)</source>
        <translation>B-Dur / g-Moll (2b)</translation>
    </message>
    <message>
        <source>F Maj / D Min (1b)</source>
        <translation>F-Dur / d-Moll (1b)</translation>
    </message>
    <message>
        <source>C Maj / A Min</source>
        <translation>C-Dur / a-Moll</translation>
    </message>
    <message>
        <source>G Maj / E Min (1#)</source>
        <translation>G-Dur / e-Moll (1#)</translation>
    </message>
    <message>
        <source>D Maj / B Min (2#)</source>
        <translation>D-Dur / h-Moll (2#)</translation>
    </message>
    <message>
        <source>A Maj / F# Min (3#)</source>
        <translation>A-Dur / fis-Moll (3#)</translation>
    </message>
    <message>
        <source>E Maj / C# Min (4#)</source>
        <translation>E-Dur / cis-Moll (4#)</translation>
    </message>
    <message>
        <source>B Maj / G# Min (5#)</source>
        <translation>H-Dur / gis-Moll (5#)</translation>
    </message>
    <message>
        <source>F# Maj / D# Min (6#)</source>
        <translation>Fis-Dur / dis-Moll (6#)</translation>
    </message>
    <message>
        <source>C# Maj / A# Min (7#)</source>
        <translation>Cis-Dur / ais-Moll (7#)</translation>
    </message>
    <message>
        <source>M&amp;ajor</source>
        <translation>&amp;Dur</translation>
    </message>
    <message>
        <source>M&amp;inor</source>
        <translation>&amp;Moll</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Violinschlüssel</translation>
    </message>
    <message>
        <source>Soprano</source>
        <translation>Sopranschlüssel</translation>
    </message>
    <message>
        <source>Mezzo</source>
        <translation>Mezzosopranschlüssel</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Altschlüssel</translation>
    </message>
    <message>
        <source>Tenor</source>
        <translation>Tenorschlüssel</translation>
    </message>
    <message>
        <source>Baritone</source>
        <translation>Baritonschlüssel</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bassschlüssel</translation>
    </message>
    <message>
        <source>Treble 8va</source>
        <translation>Violinschlüssel 8va</translation>
    </message>
    <message>
        <source>Treble 1st line</source>
        <translation>Französischer Violinschlüssel</translation>
    </message>
    <message>
        <source>&amp;New key to all staves</source>
        <translation>&amp;Neue Tonart für alle Systeme</translation>
    </message>
    <message>
        <source>Notes &amp;transposed</source>
        <translation>Noten &amp;transponiert</translation>
    </message>
    <message>
        <source>Notes &amp;rewritten</source>
        <translation>Noten um&amp;geschrieben</translation>
    </message>
    <message>
        <source>Notes &amp;unchanged</source>
        <translation>Noten &amp;unverändert</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonart</translation>
    </message>
    <message>
        <source>Clef</source>
        <translation>Schlüssel</translation>
    </message>
</context>
<context>
    <name>CBarAttrPage5</name>
    <message>
        <source>X pos (1/10 mm)</source>
        <translation>X-Pos. (1/10 mm)</translation>
    </message>
    <message>
        <source>Y pos (1/10 mm)</source>
        <translation>Y-Pos. (1/10 mm)</translation>
    </message>
</context>
<context>
    <name>CBarAttribDialog</name>
    <message>
        <source>Endings</source>
        <translation>Klammern</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Taktart</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Key / Clef</source>
        <translation>Tonart / Schlüssel</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Noten</translation>
    </message>
</context>
<context>
    <name>CCatalog</name>
    <message>
        <source>Updating the catalog</source>
        <translation>Katalog wird aktualisiert</translation>
    </message>
    <message>
        <source>Solo pieces</source>
        <translation>Solostücke</translation>
    </message>
    <message>
        <source>Ensemble pieces</source>
        <translation>Ensemblestücke</translation>
    </message>
    <message>
        <source>Velmaro catalog</source>
        <translation>Velmaro-Katalog</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Files in the catalog:</source>
        <translation>Dateien im Katalog:</translation>
    </message>
</context>
<context>
    <name>CCustTempo</name>
    <message>
        <source>Meter</source>
        <translation>Taktart</translation>
    </message>
    <message>
        <source>Choose a meter to verify the measure length.</source>
        <translation>Wählen Sie eine Taktart, um die Taktlänge zu prüfen.</translation>
    </message>
</context>
<context>
    <name>CDialogBarSel</name>
    <message>
        <source>Bar Selection</source>
        <translation>Taktauswahl</translation>
    </message>
    <message>
        <source>Left Bar #</source>
        <translation>Linker Takt Nr.</translation>
    </message>
    <message>
        <source>Right Bar #</source>
        <translation>Rechter Takt Nr.</translation>
    </message>
    <message>
        <source>Top Staff #</source>
        <translation>Oberstes System Nr.</translation>
    </message>
    <message>
        <source>Bottom Staff #</source>
        <translation>Unterstes System Nr.</translation>
    </message>
</context>
<context>
    <name>CDialogColours</name>
    <message>
        <source>Colours Preferences</source>
        <translation>Farbeinstellungen</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Symbol Colour</source>
        <translation>Zeichenfarbe</translation>
    </message>
    <message>
        <source>Dimmed Symbol Colour</source>
        <translation>Farbe abgeblendeter Zeichen</translation>
    </message>
    <message>
        <source>Hidden Note Colour</source>
        <translation>Farbe verborgener Noten</translation>
    </message>
    <message>
        <source>Selection Colour</source>
        <translation>Auswahlfarbe</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
</context>
<context>
    <name>CDialogCustomTuning</name>
    <message>
        <source>1st course</source>
        <translation>1. Chor</translation>
    </message>
    <message>
        <source>2nd course</source>
        <translation>2. Chor</translation>
    </message>
    <message>
        <source>3rd course</source>
        <translation>3. Chor</translation>
    </message>
    <message>
        <source>4th course</source>
        <translation>4. Chor</translation>
    </message>
    <message>
        <source>5th course</source>
        <translation>5. Chor</translation>
    </message>
    <message>
        <source>6th course</source>
        <translation>6. Chor</translation>
    </message>
    <message>
        <source>7th course</source>
        <translation>7. Chor</translation>
    </message>
    <message>
        <source>8th course</source>
        <translation>8. Chor</translation>
    </message>
    <message>
        <source>9th course</source>
        <translation>9. Chor</translation>
    </message>
    <message>
        <source>10th course</source>
        <translation>10. Chor</translation>
    </message>
    <message>
        <source>11th course</source>
        <translation>11. Chor</translation>
    </message>
    <message>
        <source>12th course</source>
        <translation>12. Chor</translation>
    </message>
    <message>
        <source>13th course</source>
        <translation>13. Chor</translation>
    </message>
    <message>
        <source>14th course</source>
        <translation>14. Chor</translation>
    </message>
    <message>
        <source>15th course</source>
        <translation>15. Chor</translation>
    </message>
    <message>
        <source>16th course</source>
        <translation>16. Chor</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Custom Tuning</source>
        <translation>Eigene Stimmung</translation>
    </message>
    <message>
        <source>Oct.</source>
        <translation>Okt.</translation>
    </message>
    <message>
        <source>Tuning name</source>
        <translation>Name der Stimmung</translation>
    </message>
</context>
<context>
    <name>CDialogGoBar</name>
    <message>
        <source>Go to Measure</source>
        <translation>Gehe zu Takt</translation>
    </message>
    <message>
        <source>Measure #</source>
        <translation>Takt Nr.</translation>
    </message>
</context>
<context>
    <name>CDialogGoSection</name>
    <message>
        <source>Go to Section</source>
        <translation>Gehe zu Abschnitt</translation>
    </message>
</context>
<context>
    <name>CDialogGroupStaff</name>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorherige</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächste</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>Än&amp;dern</translation>
    </message>
    <message>
        <source>Staff Groups</source>
        <translation>Systemgruppen</translation>
    </message>
    <message>
        <source>First staff in the group</source>
        <translation>Erstes System der Gruppe</translation>
    </message>
    <message>
        <source>Last staff in the group</source>
        <translation>Letztes System der Gruppe</translation>
    </message>
</context>
<context>
    <name>CDialogLanguages</name>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>Available languages</source>
        <translation>Verfügbare Sprachen</translation>
    </message>
</context>
<context>
    <name>CDialogMIDITempo</name>
    <message>
        <source>MIDI Tempo</source>
        <translation>MIDI-Tempo</translation>
    </message>
    <message>
        <source>New MIDI Tempo</source>
        <translation>Neues MIDI-Tempo</translation>
    </message>
</context>
<context>
    <name>CDialogMIDITracks</name>
    <message>
        <source>MIDI Import Options</source>
        <translation>MIDI-Importoptionen</translation>
    </message>
    <message>
        <source>&amp;Imported</source>
        <translation>&amp;Importiert</translation>
    </message>
    <message>
        <source>&amp;Tablature</source>
        <translation>&amp;Tabulatur</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Notation</translation>
    </message>
    <message>
        <source>&amp;Polyphonic transcription</source>
        <translation>&amp;Polyphone Übertragung</translation>
    </message>
    <message>
        <source>Import &amp;Lyrics</source>
        <translation>&amp;Liedtext importieren</translation>
    </message>
    <message>
        <source>Max two layers per staff</source>
        <translation>Höchstens zwei Stimmen pro System</translation>
    </message>
    <message>
        <source>Import in a grand staff</source>
        <translation>In ein Klaviersystem importieren</translation>
    </message>
    <message>
        <source>Track or channel</source>
        <translation>Spur oder Kanal</translation>
    </message>
    <message>
        <source>Destination Staff #</source>
        <translation>Zielsystem Nr.</translation>
    </message>
    <message>
        <source>Split note</source>
        <translation>Trennnote</translation>
    </message>
    <message>
        <source>Quantization</source>
        <translation>Quantisierung</translation>
    </message>
    <message>
        <source>Quantize to</source>
        <translation>Quantisieren auf</translation>
    </message>
    <message>
        <source>Ignore pauses shorter than</source>
        <translation>Pausen ignorieren, kürzer als</translation>
    </message>
    <message>
        <source>Track n. %1 - void</source>
        <translation>Spur Nr. %1 – leer</translation>
    </message>
    <message>
        <source>Track n. %1</source>
        <translation>Spur Nr. %1</translation>
    </message>
</context>
<context>
    <name>CDialogSectionSelector</name>
    <message>
        <source>Section Selection</source>
        <translation>Abschnittsauswahl</translation>
    </message>
    <message>
        <source>Sections available</source>
        <translation>Verfügbare Abschnitte</translation>
    </message>
    <message>
        <source>Sections to be copied</source>
        <translation>Zu kopierende Abschnitte</translation>
    </message>
</context>
<context>
    <name>CDialogSteps</name>
    <message>
        <source>Transpose</source>
        <translation>Transponieren</translation>
    </message>
    <message>
        <source>Half steps</source>
        <translation>Halbtöne</translation>
    </message>
</context>
<context>
    <name>CDialogSwapSections</name>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach o&amp;ben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach u&amp;nten</translation>
    </message>
    <message>
        <source>Reorder Sections</source>
        <translation>Abschnitte umordnen</translation>
    </message>
</context>
<context>
    <name>CFormatBar</name>
    <message>
        <source>Text Color...</source>
        <translation>Textfarbe...</translation>
    </message>
    <message>
        <source>Background Color...</source>
        <translation>Hintergrundfarbe...</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Document&apos;s Colors</source>
        <translation>Farben des Dokuments</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Weitere Farben...</translation>
    </message>
    <message>
        <source>Paste Special...</source>
        <translation>Inhalte einfügen...</translation>
    </message>
    <message>
        <source>Insert Object...</source>
        <translation>Objekt einfügen...</translation>
    </message>
</context>
<context>
    <name>CMIDIDeviceDialog</name>
    <message>
        <source>MIDI Device</source>
        <translation>MIDI-Gerät</translation>
    </message>
    <message>
        <source>MIDI Mapper</source>
        <translation>MIDI-Mapper</translation>
    </message>
</context>
<context>
    <name>CMIDIOptPage1</name>
    <message>
        <source>&amp;Animate Playback</source>
        <translation>Wiedergabe &amp;mitverfolgen</translation>
    </message>
    <message>
        <source>MIDI Options</source>
        <translation>MIDI-Optionen</translation>
    </message>
    <message>
        <source>The staff whose MIDI settings are shown. Staves on one channel share its program, bank and pan.</source>
        <translation>Das System, dessen MIDI-Einstellungen angezeigt werden. Systeme auf demselben Kanal teilen sich Programm, Bank und Panorama.</translation>
    </message>
    <message>
        <source>The MIDI channel the staff plays on, 1 to 16; 0 leaves the staff silent. Staves on one channel share its program, bank and pan.</source>
        <translation>Der MIDI-Kanal, auf dem das System spielt, 1 bis 16; bei 0 bleibt das System stumm. Systeme auf demselben Kanal teilen sich Programm, Bank und Panorama.</translation>
    </message>
    <message>
        <source>The General MIDI instrument that plays the staff&apos;s channel.</source>
        <translation>Das General-MIDI-Instrument, das den Kanal des Systems spielt.</translation>
    </message>
    <message>
        <source>The sound bank of the instrument, for synthesizers with more sounds than General MIDI.</source>
        <translation>Die Klangbank des Instruments, für Synthesizer mit mehr Klängen als General MIDI.</translation>
    </message>
    <message>
        <source>Semitones added to every note of the staff when it is played.</source>
        <translation>Halbtöne, die beim Abspielen zu jeder Note des Systems addiert werden.</translation>
    </message>
    <message>
        <source>Where the staff&apos;s channel sounds, from the left to the right.</source>
        <translation>Wo der Kanal des Systems erklingt, von links nach rechts.</translation>
    </message>
    <message>
        <source>How loud every note is played.</source>
        <translation>Wie laut jede Note gespielt wird.</translation>
    </message>
    <message>
        <source>The tempo of the section&apos;s first measure, 10 to 350 beats a minute.</source>
        <translation>Das Tempo des ersten Takts des Abschnitts, 10 bis 350 Schläge pro Minute.</translation>
    </message>
    <message>
        <source>The note value of one beat of the tempo.</source>
        <translation>Der Notenwert eines Schlags des Tempos.</translation>
    </message>
    <message>
        <source>While the music plays, a highlight follows it from measure to measure and the pages turn; without it the section stays free for editing.</source>
        <translation>Während die Musik spielt, folgt ihr eine Markierung von Takt zu Takt und die Seiten werden umgeblättert; ohne sie bleibt der Abschnitt zum Bearbeiten frei.</translation>
    </message>
    <message>
        <source>Plays the octave strings of the courses along with their fundamental notes.</source>
        <translation>Spielt die Oktavsaiten der Chöre mit ihren Grundtönen zusammen.</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Staff #</source>
        <translation>System Nr.</translation>
    </message>
    <message>
        <source>MIDI Channel</source>
        <translation>MIDI-Kanal</translation>
    </message>
    <message>
        <source>MIDI Patch</source>
        <translation>MIDI-Programm</translation>
    </message>
    <message>
        <source>MIDI Bank</source>
        <translation>MIDI-Bank</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Tonhöhe</translation>
    </message>
    <message>
        <source>Pan Position</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>&amp;Play Course Octaves</source>
        <translation>Oktav&amp;saiten spielen</translation>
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
    <message>
        <source>Current page number</source>
        <translation>Aktuelle Seitenzahl</translation>
    </message>
</context>
<context>
    <name>CMyPageSetupDialog</name>
    <message>
        <source>P&amp;ortrait</source>
        <translation>&amp;Hochformat</translation>
    </message>
    <message>
        <source>L&amp;andscape</source>
        <translation>Quer&amp;format</translation>
    </message>
    <message>
        <source>Switch lateral &amp;margin on even pages</source>
        <translation>Seitenränder auf geraden Seiten &amp;tauschen</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Custom (%1 x %2 mm)</source>
        <translation>Benutzerdefiniert (%1 x %2 mm)</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Quelle:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Margins (millimeters)</source>
        <translation>Ränder (Millimeter)</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>&amp;Links:</translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation>&amp;Rechts:</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>&amp;Oben:</translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation>&amp;Unten:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CMyPrintingDialog</name>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>on the</source>
        <translation>auf</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
</context>
<context>
    <name>CMyVSListBox</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage1</name>
    <message>
        <source>Ornaments</source>
        <translation>Verzierungen</translation>
    </message>
    <message>
        <source>German tablature shows no ornaments</source>
        <translation>Die deutsche Tabulatur zeigt keine Verzierungen</translation>
    </message>
    <message>
        <source>Only in Italian tablature</source>
        <translation>Nur in italienischer Tabulatur</translation>
    </message>
    <message>
        <source>Put the caret on a course line of a column</source>
        <translation>Setzen Sie die Einfügemarke auf eine Chorlinie einer Spalte</translation>
    </message>
    <message>
        <source>Needs a letter at the caret with an ornament that can stand on its other side</source>
        <translation>Braucht an der Einfügemarke einen Buchstaben mit einer Verzierung, die auf seiner anderen Seite stehen kann</translation>
    </message>
    <message>
        <source>Needs a letter on the caret&apos;s line</source>
        <translation>Braucht einen Buchstaben auf der Linie der Einfügemarke</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage10</name>
    <message>
        <source>Continuo</source>
        <translation>Generalbass</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorherige</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächste</translation>
    </message>
    <message>
        <source>Ciphers in the middle</source>
        <translation>Ziffern in der Mitte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no figure: type digits, # for the sharp, b for the flat and + for the plus, or use the buttons</source>
        <translation>„%1“ ist keine Ziffer: Tippen Sie Ziffern, # für das Kreuz, b für das B und + für das Plus, oder nehmen Sie die Schaltflächen</translation>
    </message>
    <message>
        <source>A line of figures holds at most three signs</source>
        <translation>Eine Zeile der Bezifferung fasst höchstens drei Zeichen</translation>
    </message>
    <message>
        <source>The figures of a column hold at most 63 signs</source>
        <translation>Die Bezifferung einer Spalte fasst höchstens 63 Zeichen</translation>
    </message>
    <message>
        <source>A sharp, flat or natural goes before a figure or at the start of a line</source>
        <translation>Ein Kreuz, B oder Auflösungszeichen steht vor einer Ziffer oder am Anfang einer Zeile</translation>
    </message>
    <message>
        <source>The plus goes at the end of a figure or at the start of a line</source>
        <translation>Das Plus steht am Ende einer Ziffer oder am Anfang einer Zeile</translation>
    </message>
    <message>
        <source>The stroke goes through a 5 or a 7 at the start of a line, or stands as a struck 5 on a line of its own</source>
        <translation>Der Strich geht durch eine 5 oder 7 am Zeilenanfang oder steht als durchgestrichene 5 in einer eigenen Zeile</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage2</name>
    <message>
        <source>Fingering</source>
        <translation>Fingersatz</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage3</name>
    <message>
        <source>Marks</source>
        <translation>Zeichen</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage4</name>
    <message>
        <source>Slurs</source>
        <translation>Bögen</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage5</name>
    <message>
        <source>Signs</source>
        <translation>Vortragszeichen</translation>
    </message>
    <message>
        <source>No note at the caret: click a note to put the sign on it, or press the button again</source>
        <translation>Keine Note an der Einfügemarke: Klicken Sie auf eine Note, um das Zeichen daraufzusetzen, oder drücken Sie die Schaltfläche erneut</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage7</name>
    <message>
        <source>Slurs / Forks</source>
        <translation>Bögen / Gabeln</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage8</name>
    <message>
        <source>Guitar</source>
        <translation>Gitarre</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage9</name>
    <message>
        <source>Fingering</source>
        <translation>Fingersatz</translation>
    </message>
</context>
<context>
    <name>COptsPage1</name>
    <message>
        <source>Section</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>&amp;left</source>
        <translation>&amp;links</translation>
    </message>
    <message>
        <source>&amp;center</source>
        <translation>&amp;zentriert</translation>
    </message>
    <message>
        <source>&amp;right</source>
        <translation>&amp;rechts</translation>
    </message>
    <message>
        <source>&amp;Start on new page</source>
        <translation>Auf neuer &amp;Seite beginnen</translation>
    </message>
    <message>
        <source>&amp;Hide page number on title page</source>
        <translation>Seitenzahl auf Titelseite &amp;ausblenden</translation>
    </message>
    <message>
        <source>Leave this section out of the Table of Contents</source>
        <translation>Diesen Abschnitt nicht ins Inhaltsverzeichnis aufnehmen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Composer Name</source>
        <translation>Komponist</translation>
    </message>
    <message>
        <source>Title alignment</source>
        <translation>Ausrichtung des Titels</translation>
    </message>
    <message>
        <source># blank pages before section</source>
        <translation>Leerseiten vor dem Abschnitt</translation>
    </message>
    <message>
        <source># blank pages after section</source>
        <translation>Leerseiten nach dem Abschnitt</translation>
    </message>
</context>
<context>
    <name>COptsPage2</name>
    <message>
        <source>Styles</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>Tablature &amp;custom stem style</source>
        <translation>&amp;Eigener Halsstil der Tabulatur</translation>
    </message>
    <message>
        <source>Tablature &amp;letters on spaces</source>
        <translation>Tabulatur&amp;buchstaben zwischen den Linien</translation>
    </message>
    <message>
        <source>&amp;Direct sign</source>
        <translation>&amp;Kustos</translation>
    </message>
    <message>
        <source>Fermata &amp;over rhythmic sign</source>
        <translation>&amp;Fermate über dem Rhythmuszeichen</translation>
    </message>
    <message>
        <source>&amp;Tempo markings</source>
        <translation>&amp;Tempoangaben</translation>
    </message>
    <message>
        <source>Apply to all sections</source>
        <translation>Auf alle Abschnitte anwenden</translation>
    </message>
    <message>
        <source>Italian Tablature</source>
        <translation>Italienische Tabulatur</translation>
    </message>
    <message>
        <source>French Tablature</source>
        <translation>Französische Tabulatur</translation>
    </message>
    <message>
        <source>Spanish or Guitar Tablature</source>
        <translation>Spanische oder Gitarrentabulatur</translation>
    </message>
    <message>
        <source>Neapolitan Tablature</source>
        <translation>Neapolitanische Tabulatur</translation>
    </message>
    <message>
        <source>Brammelin</source>
        <translation>Brammelin</translation>
    </message>
    <message>
        <source>Sollweiter</source>
        <translation>Sollweiter</translation>
    </message>
    <message>
        <source>Tolmerk</source>
        <translation>Tolmerk</translation>
    </message>
    <message>
        <source>Tablature style</source>
        <translation>Tabulaturstil</translation>
    </message>
    <message>
        <source>German tablature style</source>
        <translation>Stil der deutschen Tabulatur</translation>
    </message>
    <message>
        <source>Rhythmic equivalence</source>
        <translation>Rhythmische Entsprechung</translation>
    </message>
</context>
<context>
    <name>COptsPage3</name>
    <message>
        <source>Note Spacing</source>
        <translation>Notenabstand</translation>
    </message>
    <message>
        <source>&amp;Proportional</source>
        <translation>&amp;Proportional</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Modern</translation>
    </message>
    <message>
        <source>Pac&amp;ked</source>
        <translation>&amp;Gedrängt</translation>
    </message>
    <message>
        <source>Delete chord displacements</source>
        <translation>Akkordverschiebungen löschen</translation>
    </message>
    <message>
        <source>Apply to all sections</source>
        <translation>Auf alle Abschnitte anwenden</translation>
    </message>
    <message>
        <source>Scaling factors</source>
        <translation>Skalierungsfaktoren</translation>
    </message>
    <message>
        <source>Minimum horizontal space between signs (1/100 mm)</source>
        <translation>Minimaler horizontaler Abstand zwischen Zeichen (1/100 mm)</translation>
    </message>
    <message>
        <source>Number of bars per system</source>
        <translation>Anzahl Takte pro System</translation>
    </message>
</context>
<context>
    <name>COptsPage4</name>
    <message>
        <source>Staves</source>
        <translation>Systeme</translation>
    </message>
    <message>
        <source>&amp;Fatter slurs</source>
        <translation>&amp;Dickere Bögen</translation>
    </message>
    <message>
        <source>&amp;Continuo staff</source>
        <translation>&amp;Generalbasssystem</translation>
    </message>
    <message>
        <source>&amp;Words over notes</source>
        <translation>&amp;Text über den Noten</translation>
    </message>
    <message>
        <source>Stems fixed &amp;up</source>
        <translation>Hälse fest nach &amp;oben</translation>
    </message>
    <message>
        <source>Stems fixed &amp;down</source>
        <translation>Hälse fest nach &amp;unten</translation>
    </message>
    <message>
        <source>A&amp;pply if there are notes in the other layers</source>
        <translation>An&amp;wenden, wenn andere Stimmen Noten haben</translation>
    </message>
    <message>
        <source>&amp;Break bar lines between staves</source>
        <translation>Taktstriche zwischen Systemen unter&amp;brechen</translation>
    </message>
    <message>
        <source>Right justify the &amp;last bar</source>
        <translation>&amp;Letzten Takt rechtsbündig</translation>
    </message>
    <message>
        <source>&amp;Right justified bars</source>
        <translation>Takte &amp;rechtsbündig</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Staff number</source>
        <translation>Systemnummer</translation>
    </message>
    <message>
        <source>Staff lines</source>
        <translation>Anzahl der Linien</translation>
    </message>
    <message>
        <source>Gap to next staff (cm)</source>
        <translation>Abstand zum nächsten System (cm)</translation>
    </message>
    <message>
        <source>Layer number</source>
        <translation>Stimmennummer</translation>
    </message>
    <message>
        <source>First system indenting (cm)</source>
        <translation>Einzug des ersten Systems (cm)</translation>
    </message>
    <message>
        <source>Endings line height</source>
        <translation>Höhe der Klammerlinie</translation>
    </message>
    <message>
        <source>Slur and fork thickness</source>
        <translation>Dicke von Bögen und Gabeln</translation>
    </message>
</context>
<context>
    <name>COptsPage5</name>
    <message>
        <source>Bar Numbers</source>
        <translation>Taktnummern</translation>
    </message>
    <message>
        <source>Number on first &amp;bar of every staff</source>
        <translation>Nummer am ersten &amp;Takt jedes Systems</translation>
    </message>
    <message>
        <source>Number on first &amp;staff of every group</source>
        <translation>Nummer am ersten &amp;System jeder Gruppe</translation>
    </message>
    <message>
        <source>&amp;Enclose number in a box</source>
        <translation>Nummer &amp;einrahmen</translation>
    </message>
    <message>
        <source>Apply to all sections</source>
        <translation>Auf alle Abschnitte anwenden</translation>
    </message>
    <message>
        <source>Bar numbering base</source>
        <translation>Basis der Taktzählung</translation>
    </message>
    <message>
        <source>Bar numbering offset</source>
        <translation>Versatz der Taktzählung</translation>
    </message>
    <message>
        <source>First bar to be marked</source>
        <translation>Erster markierter Takt</translation>
    </message>
</context>
<context>
    <name>COptsPage6</name>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Staff #</source>
        <translation>System Nr.</translation>
    </message>
    <message>
        <source>&amp;Transcribe</source>
        <translation>Ü&amp;bertragen</translation>
    </message>
    <message>
        <source>Tra&amp;nspose &amp;&amp; transcribe</source>
        <translation>Tra&amp;nsponieren &amp;&amp; übertragen</translation>
    </message>
    <message>
        <source>Modify Custom Tuning</source>
        <translation>Eigene Stimmung ändern</translation>
    </message>
    <message>
        <source>Delete Tuning</source>
        <translation>Stimmung löschen</translation>
    </message>
    <message>
        <source>First course</source>
        <translation>Erster Chor</translation>
    </message>
</context>
<context>
    <name>CPaperDialog</name>
    <message>
        <source>Paper Background</source>
        <translation>Papierhintergrund</translation>
    </message>
    <message>
        <source>Solid color</source>
        <translation>Einfarbig</translation>
    </message>
    <message>
        <source>White paper</source>
        <translation>Weißes Papier</translation>
    </message>
    <message>
        <source>Yellow paper</source>
        <translation>Gelbes Papier</translation>
    </message>
    <message>
        <source>Cream paper</source>
        <translation>Cremefarbenes Papier</translation>
    </message>
    <message>
        <source>Rice paper</source>
        <translation>Reispapier</translation>
    </message>
</context>
<context>
    <name>CPreface</name>
    <message>
        <source>&amp;New Chapter</source>
        <translation>&amp;Neues Kapitel</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>TOC Entry</source>
        <translation>Eintrag im Inhaltsverzeichnis</translation>
    </message>
</context>
<context>
    <name>CPrintOptPage1</name>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Systems &amp;equally spaced if less than</source>
        <translation>Systeme &amp;gleichmäßig verteilen, wenn weniger als</translation>
    </message>
    <message>
        <source>&amp;Systems vertically aligned</source>
        <translation>&amp;Systeme vertikal ausgerichtet</translation>
    </message>
    <message>
        <source>&amp;Break staves at last section bar</source>
        <translation>Systeme am letzten &amp;Takt des Abschnitts umbrechen</translation>
    </message>
    <message>
        <source>Print only even pages</source>
        <translation>Nur gerade Seiten drucken</translation>
    </message>
    <message>
        <source>Print only odd pages</source>
        <translation>Nur ungerade Seiten drucken</translation>
    </message>
    <message>
        <source>Systems</source>
        <translation>Systeme</translation>
    </message>
    <message>
        <source>Gap between systems (cm)</source>
        <translation>Abstand zwischen Systemen (cm)</translation>
    </message>
    <message>
        <source>Systems per page</source>
        <translation>Systeme pro Seite</translation>
    </message>
    <message>
        <source>% of page is blank</source>
        <translation>% der Seite leer sind</translation>
    </message>
    <message>
        <source>% note spacing (global)</source>
        <translation>% Notenabstand (global)</translation>
    </message>
    <message>
        <source>Gap between title &amp;&amp; staff (mm)</source>
        <translation>Abstand Titel – System (mm)</translation>
    </message>
    <message>
        <source>Gap between title &amp;&amp; subtitle (1/10 mm)</source>
        <translation>Abstand Titel – Untertitel (1/10 mm)</translation>
    </message>
    <message>
        <source>Gap between staff &amp;&amp; lyrics (mm)</source>
        <translation>Abstand System – Liedtext (mm)</translation>
    </message>
</context>
<context>
    <name>CPrintOptPage3</name>
    <message>
        <source>&amp;Tablature Font</source>
        <translation>&amp;Tabulaturschrift</translation>
    </message>
    <message>
        <source>T&amp;itle Font</source>
        <translation>T&amp;itelschrift</translation>
    </message>
    <message>
        <source>S&amp;ubtitle Font</source>
        <translation>&amp;Untertitelschrift</translation>
    </message>
    <message>
        <source>&amp;Notes font</source>
        <translation>&amp;Notenschrift</translation>
    </message>
    <message>
        <source>&amp;Lyrics font</source>
        <translation>&amp;Liedtextschrift</translation>
    </message>
    <message>
        <source>&amp;Bar # font</source>
        <translation>Schrift der Ta&amp;ktnummern</translation>
    </message>
    <message>
        <source>&amp;Staff name font</source>
        <translation>Schrift der &amp;Systemnamen</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriften</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Notation font</source>
        <translation>Notationsschrift</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Anpassen...</translation>
    </message>
    <message>
        <source>Colored tablature</source>
        <translation>Farbige Tabulatur</translation>
    </message>
</context>
<context>
    <name>CPrintOptPage4</name>
    <message>
        <source>Print Selection</source>
        <translation>Druckauswahl</translation>
    </message>
    <message>
        <source>Sections to be printed</source>
        <translation>Zu druckende Abschnitte</translation>
    </message>
    <message>
        <source>Sections not to be printed</source>
        <translation>Nicht zu druckende Abschnitte</translation>
    </message>
</context>
<context>
    <name>CPrintOptPage5</name>
    <message>
        <source>Notes</source>
        <translation>Anmerkungen</translation>
    </message>
    <message>
        <source>Footnote on &amp;1st page only</source>
        <translation>Fußnote nur auf der &amp;1. Seite</translation>
    </message>
    <message>
        <source>Footnote to l&amp;eft</source>
        <translation>Fußnote &amp;links</translation>
    </message>
    <message>
        <source>Footnote to r&amp;ight</source>
        <translation>Fußnote r&amp;echts</translation>
    </message>
    <message>
        <source>Page number to &amp;left</source>
        <translation>Seitenzahl li&amp;nks</translation>
    </message>
    <message>
        <source>Page number &amp;centered</source>
        <translation>Seitenzahl &amp;zentriert</translation>
    </message>
    <message>
        <source>Page number to &amp;right</source>
        <translation>Seitenzahl &amp;rechts</translation>
    </message>
    <message>
        <source>Page number on &amp;top</source>
        <translation>Seitenzahl &amp;oben</translation>
    </message>
    <message>
        <source>Editorial notes marked with letters</source>
        <translation>Herausgeberanmerkungen mit Buchstaben markiert</translation>
    </message>
    <message>
        <source>Editorial notes all at the end</source>
        <translation>Alle Herausgeberanmerkungen am Ende</translation>
    </message>
    <message>
        <source>Footnote</source>
        <translation>Fußnote</translation>
    </message>
    <message>
        <source>Notes&apos; font size</source>
        <translation>Schriftgröße der Anmerkungen</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Seitenzahlen</translation>
    </message>
    <message>
        <source>Page # string</source>
        <translation>Format der Seitenzahl</translation>
    </message>
    <message>
        <source>First page number</source>
        <translation>Erste Seitenzahl</translation>
    </message>
    <message>
        <source>Page number font size</source>
        <translation>Schriftgröße der Seitenzahl</translation>
    </message>
    <message>
        <source>Gap between free text &amp;&amp; footnotes (mm)</source>
        <translation>Abstand freier Text – Fußnoten (mm)</translation>
    </message>
</context>
<context>
    <name>CShowText</name>
    <message>
        <source>Annotations</source>
        <translation>Anmerkungen</translation>
    </message>
</context>
<context>
    <name>CText</name>
    <message>
        <source>Add a &amp;blank page after the cover page</source>
        <translation>&amp;Leerseite nach der Titelseite einfügen</translation>
    </message>
    <message>
        <source>Add a &amp;page break after the text</source>
        <translation>&amp;Seitenumbruch nach dem Text einfügen</translation>
    </message>
    <message>
        <source>Paste Special...</source>
        <translation>Inhalte einfügen...</translation>
    </message>
    <message>
        <source>Insert Object...</source>
        <translation>Objekt einfügen...</translation>
    </message>
    <message>
        <source>Object P&amp;roperties...</source>
        <translation>Objekt&amp;eigenschaften...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
</context>
<context>
    <name>CToc</name>
    <message>
        <source>Header of the Table of Contents</source>
        <translation>Überschrift des Inhaltsverzeichnisses</translation>
    </message>
    <message>
        <source>Table entry font size (pt)</source>
        <translation>Schriftgröße der Einträge (pt)</translation>
    </message>
    <message>
        <source>&amp;Generate Table of Contents</source>
        <translation>Inhaltsverzeichnis &amp;erstellen</translation>
    </message>
    <message>
        <source>Include section &amp;subtitle</source>
        <translation>&amp;Untertitel des Abschnitts aufnehmen</translation>
    </message>
    <message>
        <source>Table of Contents at &amp;end</source>
        <translation>Inhaltsverzeichnis &amp;am Ende</translation>
    </message>
    <message>
        <source>&amp;Numbered entries</source>
        <translation>Einträge &amp;nummerieren</translation>
    </message>
    <message>
        <source>Print in &amp;two columns</source>
        <translation>In &amp;zwei Spalten drucken</translation>
    </message>
    <message>
        <source>Add a &amp;blank page after TOC</source>
        <translation>&amp;Leerseite nach dem Inhaltsverzeichnis</translation>
    </message>
    <message>
        <source>&amp;Dotted leading lines</source>
        <translation>&amp;Gepunktete Führungslinien</translation>
    </message>
    <message>
        <source>S&amp;olid leading lines</source>
        <translation>&amp;Durchgezogene Führungslinien</translation>
    </message>
</context>
<context>
    <name>CTranscriptionOpt</name>
    <message>
        <source>&amp;Polyphonic transcription</source>
        <translation>&amp;Polyphone Übertragung</translation>
    </message>
    <message>
        <source>Max &amp;two layers per staff</source>
        <translation>Höchstens &amp;zwei Stimmen pro System</translation>
    </message>
    <message>
        <source>Import in a &amp;grand staff</source>
        <translation>In ein &amp;Klaviersystem importieren</translation>
    </message>
    <message>
        <source>Transcription Options</source>
        <translation>Übertragungsoptionen</translation>
    </message>
    <message>
        <source>Split note</source>
        <translation>Trennnote</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CVelmaroPreview</name>
    <message>
        <source>Section Options...</source>
        <translation>Abschnittsoptionen...</translation>
    </message>
    <message>
        <source>Page &amp;&amp; Layout Options...</source>
        <translation>Seiten- &amp;&amp; Layoutoptionen...</translation>
    </message>
    <message>
        <source>Print Selection...</source>
        <translation>Druckauswahl...</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Go to previous page</source>
        <translation>Zur vorherigen Seite</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Go to next page</source>
        <translation>Zur nächsten Seite</translation>
    </message>
    <message>
        <source>Toggle One/Two Pages display</source>
        <translation>Eine/zwei Seiten anzeigen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Increase magnification of preview page</source>
        <translation>Vorschauseite vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Decrease magnification of preview page</source>
        <translation>Vorschauseite verkleinern</translation>
    </message>
    <message>
        <source>Measure Displacement</source>
        <translation>Takte verschieben</translation>
    </message>
    <message>
        <source>Enable measure displacement mode</source>
        <translation>Modus zum Verschieben von Takten einschalten</translation>
    </message>
    <message>
        <source>Recompute layout</source>
        <translation>Layout neu berechnen</translation>
    </message>
    <message>
        <source>Recompute the document layout following the default parameters</source>
        <translation>Layout des Dokuments nach den Standardwerten neu berechnen</translation>
    </message>
    <message>
        <source>Page &amp;Setup</source>
        <translation>Seite ein&amp;richten</translation>
    </message>
    <message>
        <source>Change the printing options</source>
        <translation>Druckoptionen ändern</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Dokument drucken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close Print Preview</source>
        <translation>Seitenansicht schließen</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Seitenansicht</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close Tab</source>
        <translation>Register schließen</translation>
    </message>
</context>
<context>
    <name>CommandCatalog</name>
    <message>
        <source>Keys Only</source>
        <translation>Nur Tasten</translation>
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
        <translation type="vanished">Befehl</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="vanished">Tasten</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Keys Only</source>
        <translation type="vanished">Nur Tasten</translation>
    </message>
    <message>
        <source>A double click in the edit window runs:</source>
        <translation>Ein Doppelklick im Bearbeitungsfenster führt aus:</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(nichts)</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>Ren&amp;ame...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>Zu&amp;rücksetzen</translation>
    </message>
    <message>
        <source>&amp;Toolbars:</source>
        <translation>&amp;Symbolleisten:</translation>
    </message>
    <message>
        <source>Custom %1</source>
        <translation>Eigene %1</translation>
    </message>
    <message>
        <source>New Toolbar</source>
        <translation>Neue Symbolleiste</translation>
    </message>
    <message>
        <source>Toolbar &amp;name:</source>
        <translation>&amp;Name der Symbolleiste:</translation>
    </message>
    <message>
        <source>Rename Toolbar</source>
        <translation>Symbolleiste umbenennen</translation>
    </message>
    <message>
        <source>Delete the toolbar &quot;%1&quot;?</source>
        <translation>Die Symbolleiste „%1“ löschen?</translation>
    </message>
    <message>
        <source>Drag a command onto any toolbar to add its button there. Drag a button along a toolbar to move it, or off the toolbars to remove it. Without this window, hold Alt while you drag a button.</source>
        <translation>Ziehen Sie einen Befehl auf eine Symbolleiste, um dort seine Schaltfläche einzufügen. Ziehen Sie eine Schaltfläche entlang einer Symbolleiste, um sie zu verschieben, oder von den Symbolleisten weg, um sie zu entfernen. Ohne dieses Fenster halten Sie beim Ziehen einer Schaltfläche die Alt-Taste gedrückt.</translation>
    </message>
    <message>
        <source>C&amp;ategories:</source>
        <translation>&amp;Kategorien:</translation>
    </message>
    <message>
        <source>Co&amp;mmands:</source>
        <translation>&amp;Befehle:</translation>
    </message>
    <message>
        <source>A&amp;ssign</source>
        <translation>Zu&amp;weisen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Reset A&amp;ll</source>
        <translation>Alle &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Kategorie:</translation>
    </message>
    <message>
        <source>C&amp;urrent keys:</source>
        <translation>&amp;Aktuelle Tasten:</translation>
    </message>
    <message>
        <source>Press &amp;new shortcut key:</source>
        <translation>Neue &amp;Tastenkombination drücken:</translation>
    </message>
    <message>
        <source>Currently assigned to: %1</source>
        <translation>Derzeit zugewiesen an: %1</translation>
    </message>
    <message>
        <source>%1 is assigned to &quot;%2&quot;.
Assign it to &quot;%3&quot; instead?</source>
        <translation>%1 ist „%2“ zugewiesen.
Stattdessen „%3“ zuweisen?</translation>
    </message>
    <message>
        <source>Give every command its keys out of the box again?
The keys you assigned are lost.</source>
        <translation>Allen Befehlen wieder ihre ursprünglichen Tasten geben?
Die von Ihnen zugewiesenen Tasten gehen verloren.</translation>
    </message>
</context>
<context>
    <name>EditWindowKeys</name>
    <message>
        <source>Previous or Next Column</source>
        <translation>Vorherige oder nächste Spalte</translation>
    </message>
    <message>
        <source>Right on a measure&apos;s last column goes just past it, where a note typed adds a column; pressed again, it goes to the next measure</source>
        <translation>Rechts auf der letzten Spalte eines Takts geht knapp dahinter, wo eine getippte Note eine Spalte anfügt; erneut gedrückt, geht es zum nächsten Takt</translation>
    </message>
    <message>
        <source>Line or Step Above or Below</source>
        <translation>Linie oder Stufe darüber oder darunter</translation>
    </message>
    <message>
        <source>Within the staff: the lines of a tablature staff and its rhythm line, the steps of a staff-notation staff; a click moves the caret to another staff</source>
        <translation>Innerhalb des Systems: die Linien eines Tabulatursystems und seine Rhythmuslinie, die Stufen eines Mensuralsystems; ein Klick setzt die Schreibmarke in ein anderes System</translation>
    </message>
    <message>
        <source>Next Measure</source>
        <translation>Nächster Takt</translation>
    </message>
    <message>
        <source>On the last measure, a new measure is added</source>
        <translation>Am letzten Takt wird ein neuer Takt angefügt</translation>
    </message>
    <message>
        <source>Note on a Tablature Staff</source>
        <translation>Note in einem Tabulatursystem</translation>
    </message>
    <message>
        <source>digits or letters</source>
        <translation>Ziffern oder Buchstaben</translation>
    </message>
    <message>
        <source>The fret on the caret&apos;s course, as the tablature style writes it; the caret stays in its column. On the rhythm line a digit writes the rhythm sign</source>
        <translation>Der Bund auf dem Chor der Schreibmarke, wie der Tabulaturstil ihn schreibt; die Schreibmarke bleibt in ihrer Spalte. Auf der Rhythmuslinie schreibt eine Ziffer das Rhythmuszeichen</translation>
    </message>
    <message>
        <source>Note on a Staff-Notation Staff</source>
        <translation>Note in einem Mensuralsystem</translation>
    </message>
    <message>
        <source>digits</source>
        <translation>Ziffern</translation>
    </message>
    <message>
        <source>A note of that value (1 semibreve, 2 minim, 3 crotchet, ...) at the caret&apos;s step. At the end of a measure the caret moves past the new note by itself, ready for the next one: Right then goes to the next measure</source>
        <translation>Eine Note dieses Werts (1 Semibrevis, 2 Minima, 3 Semiminima, ...) auf der Stufe der Schreibmarke. Am Ende eines Takts rückt die Schreibmarke von selbst hinter die neue Note, bereit für die nächste: Rechts geht dann zum nächsten Takt</translation>
    </message>
    <message>
        <source>Next or Previous Syllable</source>
        <translation>Nächste oder vorige Silbe</translation>
    </message>
    <message>
        <source>With the lyrics editor open (Edit &gt; Staves &gt; Edit Lyrics); Tab and Enter are typed into the syllable</source>
        <translation>Bei geöffnetem Liedtext-Editor (Bearbeiten &gt; Systeme &gt; Liedtext bearbeiten); Tab und Enter werden in die Silbe getippt</translation>
    </message>
    <message>
        <source>In the Edit Window</source>
        <translation>Im Bearbeitungsfenster</translation>
    </message>
</context>
<context>
    <name>FontChooser</name>
    <message>
        <source>Regular</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Fett Kursiv</translation>
    </message>
    <message>
        <source>Western</source>
        <translation>Westlich</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Baltisch</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Kyrillisch</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Mitteleuropäisch</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Schriftart:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>Schrifts&amp;chnitt:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>Schrift&amp;grad:</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Durchgestrichen</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Sc&amp;ript:</source>
        <translation>S&amp;kript:</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Open in Browser</source>
        <translation>Im &amp;Browser öffnen</translation>
    </message>
    <message>
        <source>Velmaro Help</source>
        <translation>Velmaro-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
</context>
<context>
    <name>KeyboardMapDialog</name>
    <message>
        <source>Keyboard Map</source>
        <translation>Tastaturbelegung</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Command, key or description</source>
        <translation>Befehl, Taste oder Beschreibung</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
</context>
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
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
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
        <translation>Text am Anfan&amp;g des Abschnitts...</translation>
    </message>
    <message>
        <source>Text at &amp;End of Section...</source>
        <translation>Text am En&amp;de des Abschnitts...</translation>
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
        <source>&amp;Fill Rhythmic Values</source>
        <translation>Rhythmuswerte er&amp;gänzen</translation>
    </message>
    <message>
        <source>Clea&amp;n Rhythmic Values</source>
        <translation>Rhythm&amp;uswerte bereinigen</translation>
    </message>
    <message>
        <source>Rhythmic Sign &amp;on Main Beat</source>
        <translation>Rhythmus&amp;zeichen auf dem Hauptschlag</translation>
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
        <translation>A&amp;nsicht</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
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
        <translation>Status&amp;leiste</translation>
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
        <translation>Nächst&amp;er Abschnitt</translation>
    </message>
    <message>
        <source>&amp;Go To Measure...</source>
        <translation>&amp;Gehe zu Takt...</translation>
    </message>
    <message>
        <source>Previous St&amp;aff</source>
        <translation>V&amp;orheriges System</translation>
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
        <translation>Schrift ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Enlarge Font Dimension</source>
        <translation>Schri&amp;ft vergrößern</translation>
    </message>
    <message>
        <source>&amp;Transcribe</source>
        <translation>&amp;Übertragen</translation>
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
        <source>Continuous &amp;Repeat</source>
        <translation>&amp;Endlos wiederholen</translation>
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
        <translation>&amp;Seiten- &amp;&amp; Layoutoptionen...</translation>
    </message>
    <message>
        <source>&amp;Tablature &amp;&amp; Notation Style...</source>
        <translation>&amp;Tabulatur- &amp;&amp; Notationsstil...</translation>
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
        <translation>Ganze Se&amp;ite</translation>
    </message>
    <message>
        <source>Full &amp;Width View</source>
        <translation>&amp;Volle Breite</translation>
    </message>
    <message>
        <source>Paper &amp;Background</source>
        <translation>&amp;Papierhintergrund</translation>
    </message>
    <message>
        <source>Edit Window &amp;Colours...</source>
        <translation>&amp;Fensterfarben...</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>Sp&amp;rache...</translation>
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
    <message>
        <source>Save Se&amp;lection as SVG...</source>
        <translation>Aus&amp;wahl als SVG speichern...</translation>
    </message>
    <message>
        <source>&amp;Extract Parts...</source>
        <translation>Stimmen e&amp;xtrahieren...</translation>
    </message>
    <message>
        <source>P&amp;rinter Setup...</source>
        <translation>Druckere&amp;inrichtung...</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Set Selection...</source>
        <translation>Auswahl &amp;festlegen...</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Insert File...</source>
        <translation>&amp;Datei einfügen...</translation>
    </message>
    <message>
        <source>Section Ann&amp;otations...</source>
        <translation>Abschnittsan&amp;merkungen...</translation>
    </message>
    <message>
        <source>Sta&amp;ves</source>
        <translation>S&amp;ysteme</translation>
    </message>
    <message>
        <source>Me&amp;rge Staves</source>
        <translation>Systeme zusammen&amp;führen</translation>
    </message>
    <message>
        <source>E&amp;xplode Staff</source>
        <translation>System aufte&amp;ilen</translation>
    </message>
    <message>
        <source>Edit Lyrics</source>
        <translation>Liedtext bearbeiten</translation>
    </message>
    <message>
        <source>Add Staff Picture...</source>
        <translation>Systembild hinzufügen...</translation>
    </message>
    <message>
        <source>Delete Staff Picture</source>
        <translation>Systembild löschen</translation>
    </message>
    <message>
        <source>&amp;Layers</source>
        <translation>St&amp;immen</translation>
    </message>
    <message>
        <source>Exchange with Layer #&amp;1</source>
        <translation>Mit Stimme &amp;1 tauschen</translation>
    </message>
    <message>
        <source>Exchange with Layer #&amp;2</source>
        <translation>Mit Stimme &amp;2 tauschen</translation>
    </message>
    <message>
        <source>Exchange with Layer #&amp;3</source>
        <translation>Mit Stimme &amp;3 tauschen</translation>
    </message>
    <message>
        <source>Exchange with Layer #&amp;4</source>
        <translation>Mit Stimme &amp;4 tauschen</translation>
    </message>
    <message>
        <source>Auto Rebeam</source>
        <translation>Balken automatisch</translation>
    </message>
    <message>
        <source>Replace Notes</source>
        <translation>Noten ersetzen</translation>
    </message>
    <message>
        <source>&amp;Double Rhythmic Values</source>
        <translation>Rhythmuswerte &amp;verdoppeln</translation>
    </message>
    <message>
        <source>&amp;Half Rhythmic Values</source>
        <translation>Rhythmuswerte ha&amp;lbieren</translation>
    </message>
    <message>
        <source>Notation One Octave Hi&amp;gher</source>
        <translation>Notation eine Oktave &amp;höher</translation>
    </message>
    <message>
        <source>Notation One Octave Lo&amp;wer</source>
        <translation>Notation eine &amp;Oktave tiefer</translation>
    </message>
    <message>
        <source>Colored Tablature Signs</source>
        <translation>Farbige Tabulaturzeichen</translation>
    </message>
    <message>
        <source>Verif&amp;y Measure Length</source>
        <translation>Taktlänge &amp;prüfen</translation>
    </message>
    <message>
        <source>Auto Verify Measure Length</source>
        <translation>Taktlänge automatisch prüfen</translation>
    </message>
    <message>
        <source>Default Measure Layout</source>
        <translation>Standard-Taktlayout</translation>
    </message>
    <message>
        <source>Measure Displacement Mode</source>
        <translation>Modus Takte verschieben</translation>
    </message>
    <message>
        <source>Delete Chord Displacements</source>
        <translation>Akkordverschiebungen löschen</translation>
    </message>
    <message>
        <source>Go To Se&amp;ction...</source>
        <translation>Gehe zu A&amp;bschnitt...</translation>
    </message>
    <message>
        <source>Next Sta&amp;ff</source>
        <translation>Nächstes S&amp;ystem</translation>
    </message>
    <message>
        <source>&amp;Highlight Active Layer</source>
        <translation>Aktive Stimme &amp;hervorheben</translation>
    </message>
    <message>
        <source>View Hi&amp;dden Notes</source>
        <translation>Ve&amp;rborgene Noten anzeigen</translation>
    </message>
    <message>
        <source>Show All Sta&amp;ves</source>
        <translation>Alle Systeme an&amp;zeigen</translation>
    </message>
    <message>
        <source>H&amp;ide Staff</source>
        <translation>System ausblen&amp;den</translation>
    </message>
    <message>
        <source>&amp;Change Instrument...</source>
        <translation>Instrument &amp;wechseln...</translation>
    </message>
    <message>
        <source>Play Repeat Si&amp;gns</source>
        <translation>Wiederholungs&amp;zeichen spielen</translation>
    </message>
    <message>
        <source>Play Sections in &amp;Sequence</source>
        <translation>Abschnitte &amp;nacheinander spielen</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next Printed Line</source>
        <translation>Nächste gedruckte Zeile</translation>
    </message>
    <message>
        <source>Previous Printed Line</source>
        <translation>Vorherige gedruckte Zeile</translation>
    </message>
    <message>
        <source>MIDI Tempo</source>
        <translation>MIDI-Tempo</translation>
    </message>
    <message>
        <source>Go to Start</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>Go to End</source>
        <translation>Zum Ende</translation>
    </message>
    <message>
        <source>Move Note to Next Column</source>
        <translation>Note in nächste Spalte verschieben</translation>
    </message>
    <message>
        <source>Move Note to Previous Column</source>
        <translation>Note in vorherige Spalte verschieben</translation>
    </message>
    <message>
        <source>Move Note to Line Above</source>
        <translation>Note auf die Linie darüber verschieben</translation>
    </message>
    <message>
        <source>Move Note to Line Below</source>
        <translation>Note auf die Linie darunter verschieben</translation>
    </message>
    <message>
        <source>Insert Column</source>
        <translation>Spalte einfügen</translation>
    </message>
    <message>
        <source>Move Note Down</source>
        <translation>Note nach unten verschieben</translation>
    </message>
    <message>
        <source>Move Note Up</source>
        <translation>Note nach oben verschieben</translation>
    </message>
    <message>
        <source>Move Staff Up</source>
        <translation>System nach oben verschieben</translation>
    </message>
    <message>
        <source>Move Staff Down</source>
        <translation>System nach unten verschieben</translation>
    </message>
    <message>
        <source>Shift Notes Right</source>
        <translation>Noten nach rechts verschieben</translation>
    </message>
    <message>
        <source>Shift Notes Left</source>
        <translation>Noten nach links verschieben</translation>
    </message>
    <message>
        <source>Displace Chord Left</source>
        <translation>Akkord nach links versetzen</translation>
    </message>
    <message>
        <source>Displace Chord Right</source>
        <translation>Akkord nach rechts versetzen</translation>
    </message>
    <message>
        <source>Displace Chord Left in Time</source>
        <translation>Akkord zeitlich nach links versetzen</translation>
    </message>
    <message>
        <source>Displace Chord Right in Time</source>
        <translation>Akkord zeitlich nach rechts versetzen</translation>
    </message>
    <message>
        <source>Se&amp;lect All</source>
        <translation>Alles aus&amp;wählen</translation>
    </message>
    <message>
        <source>S&amp;ections...</source>
        <translation>A&amp;bschnitte...</translation>
    </message>
    <message>
        <source>&amp;Add New Section...</source>
        <translation>Neuen Abschnitt &amp;anhängen...</translation>
    </message>
    <message>
        <source>&amp;Insert New Section...</source>
        <translation>Neuen Abschnitt &amp;einfügen...</translation>
    </message>
    <message>
        <source>Copy Section</source>
        <translation>Abschnitt kopieren</translation>
    </message>
    <message>
        <source>Section A&amp;nnotations...</source>
        <translation>Abschnittsan&amp;merkungen...</translation>
    </message>
    <message>
        <source>Sta&amp;ves...</source>
        <translation>S&amp;ysteme...</translation>
    </message>
    <message>
        <source>&amp;Explode Staff</source>
        <translation>System aufte&amp;ilen</translation>
    </message>
    <message>
        <source>Edit Lyrics on Page</source>
        <translation>Liedtext auf der Seite bearbeiten</translation>
    </message>
    <message>
        <source>La&amp;yers...</source>
        <translation>St&amp;immen...</translation>
    </message>
    <message>
        <source>&amp;Add Layer</source>
        <translation>Stimme &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete Layer</source>
        <translation>Stimme &amp;löschen</translation>
    </message>
    <message>
        <source>Exchange with Layer #1</source>
        <translation>Mit Stimme 1 tauschen</translation>
    </message>
    <message>
        <source>Exchange with Layer #2</source>
        <translation>Mit Stimme 2 tauschen</translation>
    </message>
    <message>
        <source>Exchange with Layer #3</source>
        <translation>Mit Stimme 3 tauschen</translation>
    </message>
    <message>
        <source>Exchange with Layer #4</source>
        <translation>Mit Stimme 4 tauschen</translation>
    </message>
    <message>
        <source>&amp;Bars...</source>
        <translation>&amp;Takte...</translation>
    </message>
    <message>
        <source>&amp;Insert New Bar</source>
        <translation>Neuen Takt &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete Bar</source>
        <translation>Takt &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Join To Left Bar</source>
        <translation>Mit linkem Takt &amp;verbinden</translation>
    </message>
    <message>
        <source>&amp;Split Bar</source>
        <translation>Takt &amp;teilen</translation>
    </message>
    <message>
        <source>&amp;Rebeam Notes</source>
        <translation>Balken &amp;neu setzen</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Über&amp;lappend</translation>
    </message>
    <message>
        <source>&amp;Tile Horizontally</source>
        <translation>&amp;Untereinander anordnen</translation>
    </message>
    <message>
        <source>Tile &amp;Vertically</source>
        <translation>&amp;Nebeneinander anordnen</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Symbole anordnen</translation>
    </message>
    <message>
        <source>&amp;Manage Windows...</source>
        <translation>Fenster &amp;verwalten...</translation>
    </message>
    <message>
        <source>P&amp;lay</source>
        <translation>&amp;Wiedergabe</translation>
    </message>
</context>
<context>
    <name>ManageWindowsDialog</name>
    <message>
        <source>&amp;Activate</source>
        <translation>&amp;Aktivieren</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Close Window(s)</source>
        <translation>Fenster s&amp;chließen</translation>
    </message>
    <message>
        <source>Manage Windows</source>
        <translation>Fenster verwalten</translation>
    </message>
</context>
<context>
    <name>MidiProgramNames</name>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation>Akustischer Flügel</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>Helles Klavier</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>Elektrischer Flügel</translation>
    </message>
    <message>
        <source>Honky-Tonk Piano</source>
        <translation>Honky-Tonk-Klavier</translation>
    </message>
    <message>
        <source>Piano Rhodes</source>
        <translation>Rhodes-Piano</translation>
    </message>
    <message>
        <source>Chorused Piano</source>
        <translation>Klavier mit Chorus</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Cembalo</translation>
    </message>
    <message>
        <source>Clavinet</source>
        <translation>Clavinet</translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation>Celesta</translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation>Glockenspiel</translation>
    </message>
    <message>
        <source>Carillon</source>
        <translation>Carillon</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibraphon</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimbaphon</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Xylophon</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>Röhrenglocken</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Hackbrett</translation>
    </message>
    <message>
        <source>Hammond Organ</source>
        <translation>Hammondorgel</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Perkussive Orgel</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Rockorgel</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Kirchenorgel</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Harmonium</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Akkordeon</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Mundharmonika</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Tango-Akkordeon</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Akustische Gitarre (Nylon)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>Akustische Gitarre (Stahl)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>E-Gitarre (Jazz)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>E-Gitarre (clean)</translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation>E-Gitarre (gedämpft)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Übersteuerte Gitarre</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Verzerrte Gitarre</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Gitarre (Flageolett)</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>Akustischer Bass</translation>
    </message>
    <message>
        <source>Electric Bass (fingered)</source>
        <translation>E-Bass (Finger)</translation>
    </message>
    <message>
        <source>Electric Bass (picked)</source>
        <translation>E-Bass (Plektrum)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Bundloser Bass</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Slapbass 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Slapbass 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Synthesizerbass 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Synthesizerbass 2</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violine</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Bratsche</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Violoncello</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>Kontrabass</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Streicher (Tremolo)</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Streicher (Pizzicato)</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Orchesterharfe</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Pauken</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Streicherensemble 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Streicherensemble 2</translation>
    </message>
    <message>
        <source>Synth Strings 1</source>
        <translation>Synthesizerstreicher 1</translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation>Synthesizerstreicher 2</translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>Chor (Aah)</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>Stimme (Ooh)</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>Synthesizerstimme</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Orchesterschlag</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trompete</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Posaune</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Gedämpfte Trompete</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Waldhorn</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Blechbläsersatz</translation>
    </message>
    <message>
        <source>Synth Brass 1</source>
        <translation>Synthesizerblech 1</translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation>Synthesizerblech 2</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Sopransaxophon</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Altsaxophon</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Tenorsaxophon</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Baritonsaxophon</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Oboe</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Englischhorn</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Fagott</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Klarinette</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Piccoloflöte</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Querflöte</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Blockflöte</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Panflöte</translation>
    </message>
    <message>
        <source>Blown Bottle</source>
        <translation>Flaschenflöte</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Pfeifen</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Okarina</translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation>Lead 1 (Rechteck)</translation>
    </message>
    <message>
        <source>Lead 2 (sawtooth)</source>
        <translation>Lead 2 (Sägezahn)</translation>
    </message>
    <message>
        <source>Lead 3 (calliope)</source>
        <translation>Lead 3 (Dampforgel)</translation>
    </message>
    <message>
        <source>Lead 4 (chiff)</source>
        <translation>Lead 4 (Chiff)</translation>
    </message>
    <message>
        <source>Lead 5 (charang)</source>
        <translation>Lead 5 (Charang)</translation>
    </message>
    <message>
        <source>Lead 6 (voice)</source>
        <translation>Lead 6 (Stimme)</translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation>Lead 7 (Quinten)</translation>
    </message>
    <message>
        <source>Lead 8 (bass + lead)</source>
        <translation>Lead 8 (Bass + Lead)</translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation>Pad 1 (New Age)</translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation>Pad 2 (warm)</translation>
    </message>
    <message>
        <source>Pad 3 (polysynth)</source>
        <translation>Pad 3 (Polysynth)</translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation>Pad 4 (Chor)</translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation>Pad 5 (gestrichen)</translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation>Pad 6 (metallisch)</translation>
    </message>
    <message>
        <source>Pad 7 (halo)</source>
        <translation>Pad 7 (Halo)</translation>
    </message>
    <message>
        <source>Pad 8 (sweep)</source>
        <translation>Pad 8 (Sweep)</translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation>FX 1 (Regen)</translation>
    </message>
    <message>
        <source>FX 2 (soundtrack)</source>
        <translation>FX 2 (Filmmusik)</translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation>FX 3 (Kristall)</translation>
    </message>
    <message>
        <source>FX 4 (atmosphere)</source>
        <translation>FX 4 (Atmosphäre)</translation>
    </message>
    <message>
        <source>FX 5 (brightness)</source>
        <translation>FX 5 (Helligkeit)</translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation>FX 6 (Kobolde)</translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation>FX 7 (Echos)</translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation>FX 8 (Science-Fiction)</translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation>Sitar</translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation>Banjo</translation>
    </message>
    <message>
        <source>Shamisen</source>
        <translation>Shamisen</translation>
    </message>
    <message>
        <source>Koto</source>
        <translation>Koto</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>Kalimba</translation>
    </message>
    <message>
        <source>Bagpipe</source>
        <translation>Dudelsack</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Fidel</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Schalmei</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>Glöckchen</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogo</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Steeldrums</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Holzblock</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Taiko-Trommel</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Melodische Tomtom</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>Synthesizertrommel</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Umgekehrtes Becken</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Gitarren-Bundgeräusch</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Atemgeräusch</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Meeresrauschen</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Vogelgezwitscher</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Telefonklingeln</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Hubschrauber</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Applaus</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Schuss</translation>
    </message>
</context>
<context>
    <name>ModalDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>NoteAttribButton</name>
    <message>
        <source>Sharp-like double cross</source>
        <translation>Doppelkreuz wie ein Kreuzvorzeichen</translation>
    </message>
    <message>
        <source>Plus sign</source>
        <translation>Pluszeichen</translation>
    </message>
    <message>
        <source>Diagonal cross</source>
        <translation>Schräges Kreuz</translation>
    </message>
    <message>
        <source>Comma below</source>
        <translation>Komma unten</translation>
    </message>
    <message>
        <source>Raised comma</source>
        <translation>Hochgestelltes Komma</translation>
    </message>
    <message>
        <source>Arc below</source>
        <translation>Bogen unten</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Linke Klammer</translation>
    </message>
    <message>
        <source>Caret pointing up</source>
        <translation>Spitze nach oben</translation>
    </message>
    <message>
        <source>Caret pointing down</source>
        <translation>Spitze nach unten</translation>
    </message>
    <message>
        <source>Tilde</source>
        <translation>Tilde</translation>
    </message>
    <message>
        <source>Slash between two dots</source>
        <translation>Schrägstrich zwischen zwei Punkten</translation>
    </message>
    <message>
        <source>Double cross of diagonal strokes</source>
        <translation>Doppelkreuz aus schrägen Strichen</translation>
    </message>
    <message>
        <source>Short rising stroke</source>
        <translation>Kurzer steigender Strich</translation>
    </message>
    <message>
        <source>Asterisk</source>
        <translation>Sternchen</translation>
    </message>
    <message>
        <source>Vertical stroke with a short bar on its left</source>
        <translation>Senkrechter Strich mit kurzem Querstrich links</translation>
    </message>
    <message>
        <source>One dot</source>
        <translation>Ein Punkt</translation>
    </message>
    <message>
        <source>Two dots one above the other</source>
        <translation>Zwei Punkte übereinander</translation>
    </message>
    <message>
        <source>Three dots in a triangle</source>
        <translation>Drei Punkte im Dreieck</translation>
    </message>
    <message>
        <source>Four dots in a square</source>
        <translation>Vier Punkte im Quadrat</translation>
    </message>
    <message>
        <source>Two dots side by side</source>
        <translation>Zwei Punkte nebeneinander</translation>
    </message>
    <message>
        <source>Digit 2 drawn in dots</source>
        <translation>Ziffer 2 aus Punkten</translation>
    </message>
    <message>
        <source>Digit 4 drawn in dots</source>
        <translation>Ziffer 4 aus Punkten</translation>
    </message>
    <message>
        <source>Digit 5 drawn in dots</source>
        <translation>Ziffer 5 aus Punkten</translation>
    </message>
    <message>
        <source>Digit 6 drawn in dots</source>
        <translation>Ziffer 6 aus Punkten</translation>
    </message>
    <message>
        <source>Remove the ornament</source>
        <translation>Verzierung entfernen</translation>
    </message>
    <message>
        <source>Ornament to the other side of the letter</source>
        <translation>Verzierung auf die andere Seite des Buchstabens</translation>
    </message>
    <message>
        <source>Trill</source>
        <translation>Triller</translation>
    </message>
    <message>
        <source>Short wavy line</source>
        <translation>Kurze Wellenlinie</translation>
    </message>
    <message>
        <source>Mordent</source>
        <translation>Mordent</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Doppelschlag</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Akzent</translation>
    </message>
    <message>
        <source>Wedge opening upwards</source>
        <translation>Keil nach oben offen</translation>
    </message>
    <message>
        <source>Wedge opening downwards</source>
        <translation>Keil nach unten offen</translation>
    </message>
    <message>
        <source>Tenuto</source>
        <translation>Tenuto</translation>
    </message>
    <message>
        <source>Staccato</source>
        <translation>Staccato</translation>
    </message>
    <message>
        <source>ppp</source>
        <translation>ppp</translation>
    </message>
    <message>
        <source>pp</source>
        <translation>pp</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>mp</source>
        <translation>mp</translation>
    </message>
    <message>
        <source>mf</source>
        <translation>mf</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>ff</source>
        <translation>ff</translation>
    </message>
    <message>
        <source>fff</source>
        <translation>fff</translation>
    </message>
    <message>
        <source>sfz</source>
        <translation>sfz</translation>
    </message>
    <message>
        <source>sffz</source>
        <translation>sffz</translation>
    </message>
    <message>
        <source>Tremolo</source>
        <translation>Tremolo</translation>
    </message>
    <message>
        <source>Remove the sign</source>
        <translation>Zeichen entfernen</translation>
    </message>
    <message>
        <source>Sign to the other side of the note</source>
        <translation>Zeichen auf die andere Seite der Note</translation>
    </message>
    <message>
        <source>Left-hand finger 1</source>
        <translation>Linke Hand: Finger 1</translation>
    </message>
    <message>
        <source>Left-hand finger 2</source>
        <translation>Linke Hand: Finger 2</translation>
    </message>
    <message>
        <source>Left-hand finger 3</source>
        <translation>Linke Hand: Finger 3</translation>
    </message>
    <message>
        <source>Left-hand finger 4</source>
        <translation>Linke Hand: Finger 4</translation>
    </message>
    <message>
        <source>Right hand: stroke</source>
        <translation>Rechte Hand: Strich</translation>
    </message>
    <message>
        <source>Right hand: one dot</source>
        <translation>Rechte Hand: ein Punkt</translation>
    </message>
    <message>
        <source>Right hand: two dots</source>
        <translation>Rechte Hand: zwei Punkte</translation>
    </message>
    <message>
        <source>Right hand: three dots</source>
        <translation>Rechte Hand: drei Punkte</translation>
    </message>
    <message>
        <source>Remove the fingering</source>
        <translation>Fingersatz entfernen</translation>
    </message>
    <message>
        <source>Left-hand finger 0</source>
        <translation>Linke Hand: Finger 0</translation>
    </message>
    <message>
        <source>Left hand: small circle</source>
        <translation>Linke Hand: kleiner Kreis</translation>
    </message>
    <message>
        <source>Right hand: p</source>
        <translation>Rechte Hand: p</translation>
    </message>
    <message>
        <source>Right hand: i</source>
        <translation>Rechte Hand: i</translation>
    </message>
    <message>
        <source>Right hand: m</source>
        <translation>Rechte Hand: m</translation>
    </message>
    <message>
        <source>Right hand: a</source>
        <translation>Rechte Hand: a</translation>
    </message>
    <message>
        <source>Slur above</source>
        <translation>Bogen oben</translation>
    </message>
    <message>
        <source>Slur below</source>
        <translation>Bogen unten</translation>
    </message>
    <message>
        <source>Triplet slur above</source>
        <translation>Triolenbogen oben</translation>
    </message>
    <message>
        <source>Slanting line</source>
        <translation>Schräge Linie</translation>
    </message>
    <message>
        <source>Move the end of a span</source>
        <translation>Ende eines Bogens verschieben</translation>
    </message>
    <message>
        <source>Change the curvature of a span</source>
        <translation>Krümmung eines Bogens ändern</translation>
    </message>
    <message>
        <source>Left square bracket</source>
        <translation>Linke eckige Klammer</translation>
    </message>
    <message>
        <source>Right square bracket</source>
        <translation>Rechte eckige Klammer</translation>
    </message>
    <message>
        <source>Remove a span</source>
        <translation>Bogen entfernen</translation>
    </message>
    <message>
        <source>Curved vertical bracket</source>
        <translation>Geschwungene senkrechte Klammer</translation>
    </message>
    <message>
        <source>Straight vertical line</source>
        <translation>Gerade senkrechte Linie</translation>
    </message>
    <message>
        <source>Triplet slur below</source>
        <translation>Triolenbogen unten</translation>
    </message>
    <message>
        <source>Diminuendo fork</source>
        <translation>Diminuendogabel</translation>
    </message>
    <message>
        <source>Crescendo fork</source>
        <translation>Crescendogabel</translation>
    </message>
    <message>
        <source>Square bracket above</source>
        <translation>Eckige Klammer oben</translation>
    </message>
    <message>
        <source>String 0 in a circle</source>
        <translation>Saite 0 im Kreis</translation>
    </message>
    <message>
        <source>String 1 in a circle</source>
        <translation>Saite 1 im Kreis</translation>
    </message>
    <message>
        <source>String 2 in a circle</source>
        <translation>Saite 2 im Kreis</translation>
    </message>
    <message>
        <source>String 3 in a circle</source>
        <translation>Saite 3 im Kreis</translation>
    </message>
    <message>
        <source>String 4 in a circle</source>
        <translation>Saite 4 im Kreis</translation>
    </message>
    <message>
        <source>String 5 in a circle</source>
        <translation>Saite 5 im Kreis</translation>
    </message>
    <message>
        <source>String 6 in a circle</source>
        <translation>Saite 6 im Kreis</translation>
    </message>
    <message>
        <source>Barré</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Arpeggio</source>
        <translation>Arpeggio</translation>
    </message>
    <message>
        <source>Arpeggio with an arrow up</source>
        <translation>Arpeggio mit Pfeil nach oben</translation>
    </message>
    <message>
        <source>Arpeggio with an arrow down</source>
        <translation>Arpeggio mit Pfeil nach unten</translation>
    </message>
    <message>
        <source>Sign of congruence</source>
        <translation>Signum congruentiae</translation>
    </message>
    <message>
        <source>Segno</source>
        <translation>Segno</translation>
    </message>
    <message>
        <source>Coda</source>
        <translation>Coda</translation>
    </message>
    <message>
        <source>Remove the mark</source>
        <translation>Markierung entfernen</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>Auflösungszeichen</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Minus stroke</source>
        <translation>Minusstrich</translation>
    </message>
</context>
<context>
    <name>OptionSheet</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Print Selection</source>
        <translation>Druckauswahl</translation>
    </message>
    <message>
        <source>Print to File</source>
        <translation>In Datei drucken</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>PDF-Dateien (*.pdf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Only One</source>
        <translation>Nur einer</translation>
    </message>
    <message>
        <source>Lower Tray</source>
        <translation>Unterer Schacht</translation>
    </message>
    <message>
        <source>Middle Tray</source>
        <translation>Mittlerer Schacht</translation>
    </message>
    <message>
        <source>Manual Feed</source>
        <translation>Manuelle Zufuhr</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Umschlag</translation>
    </message>
    <message>
        <source>Manual Envelope Feed</source>
        <translation>Manuelle Umschlagzufuhr</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>Traktor</translation>
    </message>
    <message>
        <source>Small Format</source>
        <translation>Kleinformat</translation>
    </message>
    <message>
        <source>Large Format</source>
        <translation>Großformat</translation>
    </message>
    <message>
        <source>Large Capacity</source>
        <translation>Hohe Kapazität</translation>
    </message>
    <message>
        <source>Cassette</source>
        <translation>Kassette</translation>
    </message>
    <message>
        <source>Form Source</source>
        <translation>Formularquelle</translation>
    </message>
    <message>
        <source>Custom Source</source>
        <translation>Benutzerdefinierte Quelle</translation>
    </message>
    <message>
        <source>Automatically Select</source>
        <translation>Automatisch wählen</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>The Section Options dialog is missing.</source>
        <translation>Der Dialog „Abschnittsoptionen“ fehlt.</translation>
    </message>
    <message>
        <source>The Page &amp; Layout Options dialog is missing.</source>
        <translation>Der Dialog „Seiten- &amp; Layoutoptionen“ fehlt.</translation>
    </message>
    <message>
        <source>The Print Selection dialog is missing.</source>
        <translation>Der Dialog „Druckauswahl“ fehlt.</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>E&amp;instellungen &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>E&amp;instellungen &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>&amp;Ausgabedatei:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Eigenschaften</translation>
    </message>
</context>
<context>
    <name>SpanPage</name>
    <message>
        <source>This staff has no spans yet</source>
        <translation>Dieses System hat noch keine Bögen oder Linien</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>s. %1</source>
        <comment>staff number</comment>
        <translation>Sy. %1</translation>
    </message>
    <message>
        <source>l. %1</source>
        <comment>layer number</comment>
        <translation>St. %1</translation>
    </message>
    <message>
        <source>b. %1</source>
        <comment>bar number</comment>
        <translation>T. %1</translation>
    </message>
    <message>
        <source>p. %1</source>
        <comment>page number</comment>
        <translation>S. %1</translation>
    </message>
</context>
<context>
    <name>StringTable/app</name>
    <message>
        <source>
Velmaro
VELMARO Document
VELMARO 3.0 Files (*.qv3)
.qv3
VelmarFileType
VELMARO 3.0 File Type</source>
        <comment>3</comment>
        <translation>
Velmaro
VELMARO-Dokument
VELMARO-3.0-Dateien (*.qv3)
.qv3
VelmarFileType
VELMARO-3.0-Dateityp</translation>
    </message>
    <message>
        <source>
Velmaro

VELMARO 2.1 Files (*.qv2)
.qv2
Velmar2.1FileType
VELMARO 2.1 File Type</source>
        <comment>4</comment>
        <translation>
Velmaro

VELMARO-2.1-Dateien (*.qv2)
.qv2
Velmar2.1FileType
VELMARO-2.1-Dateityp</translation>
    </message>
    <message>
        <source>
Velmaro

VELMARO Templates (*.qvt)
.qvt
VelmarTemplFileType
VELMARO Template File Type</source>
        <comment>6</comment>
        <translation>
Velmaro

VELMARO-Vorlagen (*.qvt)
.qvt
VelmarTemplFileType
VELMARO-Vorlagen-Dateityp</translation>
    </message>
    <message>
        <source>
Velmaro

TAB Files (*.tab)
.tab
TABFileType
TAB File Type</source>
        <comment>7</comment>
        <translation>
Velmaro

TAB-Dateien (*.tab)
.tab
TABFileType
TAB-Dateityp</translation>
    </message>
    <message>
        <source>
Velmaro

MIDI Files (*.mid)
.mid
MIDIFileType
MIDI File Type</source>
        <comment>8</comment>
        <translation>
Velmaro

MIDI-Dateien (*.mid)
.mid
MIDIFileType
MIDI-Dateityp</translation>
    </message>
    <message>
        <source>VELMARO Lute Tablature Editor v</source>
        <comment>103</comment>
        <translation>VELMARO Lautentabulatur-Editor v</translation>
    </message>
    <message>
        <source>Set MIDI playback options
MIDI Options</source>
        <comment>32806</comment>
        <translation type="vanished">MIDI-Wiedergabeoptionen einstellen
MIDI-Optionen</translation>
    </message>
    <message>
        <source>Add a tablature staff
Add Tablature Staff</source>
        <comment>32819</comment>
        <translation type="vanished">Ein Tabulatursystem hinzufügen
Tabulatursystem hinzufügen</translation>
    </message>
    <message>
        <source>Delete current staff
Delete Staff</source>
        <comment>32820</comment>
        <translation type="vanished">Aktuelles System löschen
System löschen</translation>
    </message>
    <message>
        <source>Select next staff
Next Staff</source>
        <comment>32821</comment>
        <translation type="vanished">Nächstes System auswählen
Nächstes System</translation>
    </message>
    <message>
        <source>Select previous staff
Previous Staff</source>
        <comment>32822</comment>
        <translation type="vanished">Vorheriges System auswählen
Vorheriges System</translation>
    </message>
    <message>
        <source>Save current selection as an SVG picture
Save Selection as SVG</source>
        <comment>32824</comment>
        <translation type="vanished">Aktuelle Auswahl als SVG-Bild speichern
Auswahl als SVG speichern</translation>
    </message>
    <message>
        <source>Add a mensural staff
Add Mensural Staff</source>
        <comment>32826</comment>
        <translation type="vanished">Ein Mensuralsystem hinzufügen
Mensuralsystem hinzufügen</translation>
    </message>
    <message>
        <source>Check the length of the measure against the meter and the corresponding measures of other staves
Verify Measure Lengths</source>
        <comment>32835</comment>
        <translation type="vanished">Die Taktlänge mit der Taktart und den entsprechenden Takten der anderen Systeme vergleichen
Taktlängen prüfen</translation>
    </message>
    <message>
        <source>Hide current staff</source>
        <comment>32837</comment>
        <translation type="vanished">Aktuelles System ausblenden</translation>
    </message>
    <message>
        <source>Show all hidden staves</source>
        <comment>32838</comment>
        <translation type="vanished">Alle ausgeblendeten Systeme anzeigen</translation>
    </message>
    <message>
        <source>Add a layer to the current staff
Add Layer</source>
        <comment>32839</comment>
        <translation type="vanished">Dem aktuellen System eine Stimme hinzufügen
Stimme hinzufügen</translation>
    </message>
    <message>
        <source>Delete the current layer
Delete Layer</source>
        <comment>32840</comment>
        <translation type="vanished">Die aktuelle Stimme löschen
Stimme löschen</translation>
    </message>
    <message>
        <source>Select previous layer</source>
        <comment>32841</comment>
        <translation type="vanished">Vorherige Stimme auswählen</translation>
    </message>
    <message>
        <source>Select next layer</source>
        <comment>32842</comment>
        <translation type="vanished">Nächste Stimme auswählen</translation>
    </message>
    <message>
        <source>Evidentiate the active layer</source>
        <comment>32843</comment>
        <translation type="vanished">Die aktive Stimme hervorheben</translation>
    </message>
    <message>
        <source>Recalculate the note beaming according to the meter
Rebeam Notes</source>
        <comment>32868</comment>
        <translation type="vanished">Die Balken der Noten nach der Taktart neu berechnen
Balken neu setzen</translation>
    </message>
    <message>
        <source>Beam notes on the fly</source>
        <comment>32869</comment>
        <translation type="vanished">Noten bei der Eingabe mit Balken versehen</translation>
    </message>
    <message>
        <source>View all hidden notes</source>
        <comment>32879</comment>
        <translation type="vanished">Alle verborgenen Noten anzeigen</translation>
    </message>
    <message>
        <source>Replace existent notes when pasting</source>
        <comment>32881</comment>
        <translation type="vanished">Vorhandene Noten beim Einfügen ersetzen</translation>
    </message>
    <message>
        <source>Plays the repeat signs</source>
        <comment>32886</comment>
        <translation type="vanished">Spielt die Wiederholungszeichen</translation>
    </message>
    <message>
        <source>Put each layer of the current staff in a staff by its own</source>
        <comment>32887</comment>
        <translation type="vanished">Jede Stimme des aktuellen Systems in ein eigenes System setzen</translation>
    </message>
    <message>
        <source>Merge more staves in a single multilayer staff</source>
        <comment>32888</comment>
        <translation type="vanished">Mehrere Systeme zu einem mehrstimmigen System zusammenführen</translation>
    </message>
    <message>
        <source>Annotations to the current section (will not print)
Section Annotations</source>
        <comment>32890</comment>
        <translation type="vanished">Anmerkungen zum aktuellen Abschnitt (werden nicht gedruckt)
Abschnittsanmerkungen</translation>
    </message>
    <message>
        <source>Choose the default MIDI playback device</source>
        <comment>32897</comment>
        <translation type="vanished">Das Standardgerät für die MIDI-Wiedergabe wählen</translation>
    </message>
    <message>
        <source>Start MIDI playback of the current section
Play</source>
        <comment>32957</comment>
        <translation type="vanished">MIDI-Wiedergabe des aktuellen Abschnitts starten
Wiedergabe</translation>
    </message>
    <message>
        <source>Pause MIDI playback of the current section
Pause</source>
        <comment>32959</comment>
        <translation type="vanished">MIDI-Wiedergabe des aktuellen Abschnitts anhalten
Pause</translation>
    </message>
    <message>
        <source>Stop MIDI playback of the current section
Stop</source>
        <comment>32961</comment>
        <translation type="vanished">MIDI-Wiedergabe des aktuellen Abschnitts beenden
Stopp</translation>
    </message>
    <message>
        <source>Delete all custom notes displacements in the current section</source>
        <comment>32988</comment>
        <translation type="vanished">Alle eigenen Notenverschiebungen im aktuellen Abschnitt löschen</translation>
    </message>
    <message>
        <source>Toggle edit lyrics mode
Edit lyrics</source>
        <comment>32998</comment>
        <translation type="vanished">Liedtext-Bearbeitung ein/aus
Liedtext bearbeiten</translation>
    </message>
    <message>
        <source>Add a picture in front of the current staff</source>
        <comment>33000</comment>
        <translation type="vanished">Ein Bild vor das aktuelle System setzen</translation>
    </message>
    <message>
        <source>Delete the picture in front of the current staff</source>
        <comment>33001</comment>
        <translation type="vanished">Das Bild vor dem aktuellen System löschen</translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #1</source>
        <comment>33044</comment>
        <translation type="vanished">Aktuelle Note oder ausgewählte Takte mit dem Inhalt von Stimme 1 tauschen</translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #2</source>
        <comment>33045</comment>
        <translation type="vanished">Aktuelle Note oder ausgewählte Takte mit dem Inhalt von Stimme 2 tauschen</translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #3</source>
        <comment>33046</comment>
        <translation type="vanished">Aktuelle Note oder ausgewählte Takte mit dem Inhalt von Stimme 3 tauschen</translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #4</source>
        <comment>33047</comment>
        <translation type="vanished">Aktuelle Note oder ausgewählte Takte mit dem Inhalt von Stimme 4 tauschen</translation>
    </message>
    <message>
        <source>Open a dialog box with a catalog of Velmaro files</source>
        <comment>33139</comment>
        <translation type="vanished">Ein Dialogfeld mit einem Katalog der Velmaro-Dateien öffnen</translation>
    </message>
    <message>
        <source>All VELMARO files (*.qv3, *.qv2, *.qvt, *.tab, *.mid)</source>
        <comment>37734</comment>
        <translation>Alle VELMARO-Dateien (*.qv3, *.qv2, *.qvt, *.tab, *.mid)</translation>
    </message>
    <message>
        <source>Folders in catalog</source>
        <comment>37736</comment>
        <translation>Ordner im Katalog</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>37737</comment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <comment>37738</comment>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Author</source>
        <comment>37739</comment>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Footnote</source>
        <comment>37740</comment>
        <translation>Fußnote</translation>
    </message>
    <message>
        <source>Path</source>
        <comment>37741</comment>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Modified</source>
        <comment>37742</comment>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Annotations</source>
        <comment>37743</comment>
        <translation>Anmerkungen</translation>
    </message>
    <message>
        <source>VELMARO - Lute Tablature Editor</source>
        <comment>57344</comment>
        <translation>VELMARO - Lautentabulatur-Editor</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>61440</comment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <comment>61700</comment>
        <translation>Leeres Dokument konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The file %1 is version %2
Velmaro is version %3
Please install the DLL matching the current Velmaro version</source>
        <comment>38100</comment>
        <translation>Die Datei %1 hat die Version %2
Velmaro hat die Version %3
Bitte installieren Sie die DLL, die zur aktuellen Velmaro-Version passt</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <comment>38102</comment>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Insert File</source>
        <comment>38103</comment>
        <translation>Datei einfügen</translation>
    </message>
    <message>
        <source>The help page %1 could not be opened.</source>
        <comment>38120</comment>
        <translation>Die Hilfeseite %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Files that could not be read: %1. They are left out of the catalog.</source>
        <comment>38131</comment>
        <translation>Dateien, die nicht gelesen werden konnten: %1. Sie fehlen im Katalog.</translation>
    </message>
</context>
<context>
    <name>StringTable/applyoptions</name>
    <message>
        <source>There are values too small in tablature
to perform the required rhythmic conversion.
All note values will be doubled</source>
        <comment>37653</comment>
        <translation>Die Tabulatur enthält zu kleine Werte
für die gewünschte rhythmische Umwandlung.
Alle Notenwerte werden verdoppelt</translation>
    </message>
    <message>
        <source>There are values too large in tablature
to perform the required rhythmic conversion.
All note values will be halved</source>
        <comment>37654</comment>
        <translation>Die Tabulatur enthält zu große Werte
für die gewünschte rhythmische Umwandlung.
Alle Notenwerte werden halbiert</translation>
    </message>
    <message>
        <source>The note values cannot be converted:
the section uses both the longest and the shortest sign.
The rhythmic relation stays as it was.</source>
        <comment>37655</comment>
        <translation>Die Notenwerte können nicht umgewandelt werden:
Der Abschnitt verwendet das längste und das kürzeste Zeichen.
Das rhythmische Verhältnis bleibt unverändert.</translation>
    </message>
    <message>
        <source>The new instrument of staff %1 has no course for some notes of measures %2.
Yes changes the instrument all the same; No keeps the old one.</source>
        <comment>38744</comment>
        <extracomment>The Instrument page&apos;s new tuning lacks courses that notes use: %1 is the staff&apos;s number, %2 the measures, as &quot;2, 5 to 9&quot;</extracomment>
        <translation>Das neue Instrument von System %1 hat keinen Chor für einige Noten der Takte %2.
Ja wechselt das Instrument dennoch; Nein behält das bisherige.</translation>
    </message>
    <message>
        <source>The new instrument of staff %1 has no course for some notes of measure %2.
Yes changes the instrument all the same; No keeps the old one.</source>
        <comment>38790</comment>
        <extracomment>The same for the notes of a single measure: %2 is its number</extracomment>
        <translation>Das neue Instrument von System %1 hat keinen Chor für einige Noten des Taktes %2.
Ja wechselt das Instrument dennoch; Nein behält das bisherige.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>38791</comment>
        <extracomment>A run of measures in the list of the message above: &quot;5 to 9&quot;</extracomment>
        <translation>%1 bis %2</translation>
    </message>
</context>
<context>
    <name>StringTable/bar</name>
    <message>
        <source>Measures with triplet slurs must be edited manually</source>
        <comment>37647</comment>
        <translation>Takte mit Triolenbögen müssen von Hand bearbeitet werden</translation>
    </message>
</context>
<context>
    <name>StringTable/commands</name>
    <message>
        <source>Insert a new measure at the caret
Insert New Measure</source>
        <comment>32769</comment>
        <translation>Einen neuen Takt an der Schreibmarke einfügen
Neuen Takt einfügen</translation>
    </message>
    <message>
        <source>List every command with its keys
Keyboard Map</source>
        <comment>32771</comment>
        <translation>Alle Befehle mit ihren Tasten auflisten
Tastaturbelegung</translation>
    </message>
    <message>
        <source>Insert a new section before the current section
Insert New Section</source>
        <comment>32775</comment>
        <translation>Einen neuen Abschnitt vor dem aktuellen Abschnitt einfügen
Neuen Abschnitt einfügen</translation>
    </message>
    <message>
        <source>Edit text to be printed at the beginning of the current section, before titles
Text Before Section</source>
        <comment>32783</comment>
        <translation>Text bearbeiten, der am Anfang des aktuellen Abschnitts vor den Titeln gedruckt wird
Text vor dem Abschnitt</translation>
    </message>
    <message>
        <source>Delete the current measure
Delete Measure</source>
        <comment>32785</comment>
        <translation>Den aktuellen Takt löschen
Takt löschen</translation>
    </message>
    <message>
        <source>Join the current measure to the measure at its left
Join To Left Measure</source>
        <comment>32786</comment>
        <translation>Den aktuellen Takt mit dem Takt links davon verbinden
Mit linkem Takt verbinden</translation>
    </message>
    <message>
        <source>Add a new section at the end of the document
Add New Section</source>
        <comment>32787</comment>
        <translation>Einen neuen Abschnitt am Ende des Dokuments anhängen
Neuen Abschnitt anhängen</translation>
    </message>
    <message>
        <source>Delete the current section
Delete Section</source>
        <comment>32788</comment>
        <translation>Den aktuellen Abschnitt löschen
Abschnitt löschen</translation>
    </message>
    <message>
        <source>Go to a measure chosen by its number
Go To Measure</source>
        <comment>32789</comment>
        <translation>Zu einem Takt mit der gewählten Nummer gehen
Gehe zu Takt</translation>
    </message>
    <message>
        <source>Go to the previous section
Previous Section</source>
        <comment>32790</comment>
        <translation>Zum vorherigen Abschnitt gehen
Vorheriger Abschnitt</translation>
    </message>
    <message>
        <source>Go to the next section
Next Section</source>
        <comment>32791</comment>
        <translation>Zum nächsten Abschnitt gehen
Nächster Abschnitt</translation>
    </message>
    <message>
        <source>Choose other letters for the tablature
Alternative Tablature symbols</source>
        <comment>32792</comment>
        <translation>Andere Zeichen für die Tabulatur wählen
Alternative Tabulaturzeichen</translation>
    </message>
    <message>
        <source>Switch between the scrolling view and the printed pages
Page Editing Mode</source>
        <comment>32793</comment>
        <translation>Zwischen der fortlaufenden Ansicht und den gedruckten Seiten wechseln
Seitenbearbeitung</translation>
    </message>
    <message>
        <source>Select a range of measures and staves
Set Selection</source>
        <comment>32794</comment>
        <translation>Einen Bereich von Takten und Systemen auswählen
Auswahl festlegen</translation>
    </message>
    <message>
        <source>Change the page and layout options of the document
Page &amp; Layout Options</source>
        <comment>32795</comment>
        <translation>Die Seiten- und Layoutoptionen des Dokuments ändern
Seiten- &amp; Layoutoptionen</translation>
    </message>
    <message>
        <source>Activate, save or close the open windows
Manage Windows</source>
        <comment>32796</comment>
        <translation>Die geöffneten Fenster aktivieren, speichern oder schließen
Fenster verwalten</translation>
    </message>
    <message>
        <source>Split the current measure at the caret
Split Measure</source>
        <comment>32797</comment>
        <translation>Den aktuellen Takt an der Schreibmarke teilen
Takt teilen</translation>
    </message>
    <message>
        <source>Move the note at the caret to the line below
Move Note to Line Below</source>
        <comment>32800</comment>
        <translation>Die Note an der Schreibmarke auf die Linie darunter verschieben
Note auf die Linie darunter</translation>
    </message>
    <message>
        <source>Move the note at the caret to the line above
Move Note to Line Above</source>
        <comment>32801</comment>
        <translation>Die Note an der Schreibmarke auf die Linie darüber verschieben
Note auf die Linie darüber</translation>
    </message>
    <message>
        <source>Move the note at the caret to the previous column
Move Note to Previous Column</source>
        <comment>32802</comment>
        <translation>Die Note an der Schreibmarke in die vorherige Spalte verschieben
Note in vorherige Spalte</translation>
    </message>
    <message>
        <source>Move the note at the caret to the next column
Move Note to Next Column</source>
        <comment>32803</comment>
        <translation>Die Note an der Schreibmarke in die nächste Spalte verschieben
Note in nächste Spalte</translation>
    </message>
    <message>
        <source>Go to the last measure of the section
Go to End</source>
        <comment>32804</comment>
        <translation>Zum letzten Takt des Abschnitts gehen
Zum Ende</translation>
    </message>
    <message>
        <source>Go to the first measure of the section
Go to Start</source>
        <comment>32805</comment>
        <translation>Zum ersten Takt des Abschnitts gehen
Zum Anfang</translation>
    </message>
    <message>
        <source>Set MIDI playback options
MIDI Options</source>
        <comment>32806</comment>
        <translation>MIDI-Wiedergabeoptionen einstellen
MIDI-Optionen</translation>
    </message>
    <message>
        <source>Change the MIDI tempo at the current measure
MIDI Tempo</source>
        <comment>32808</comment>
        <translation>Das MIDI-Tempo am aktuellen Takt ändern
MIDI-Tempo</translation>
    </message>
    <message>
        <source>Move the note at the caret to the next line up with the same sound
Move Note Up</source>
        <comment>32809</comment>
        <translation>Die Note an der Schreibmarke auf die nächste höhere Linie mit demselben Klang verschieben
Note nach oben</translation>
    </message>
    <message>
        <source>Move the note at the caret to the next line down with the same sound
Move Note Down</source>
        <comment>32810</comment>
        <translation>Die Note an der Schreibmarke auf die nächste tiefere Linie mit demselben Klang verschieben
Note nach unten</translation>
    </message>
    <message>
        <source>Insert a blank column at the caret in every staff
Insert Column</source>
        <comment>32813</comment>
        <translation>Eine leere Spalte an der Schreibmarke in jedes System einfügen
Spalte einfügen</translation>
    </message>
    <message>
        <source>Halves the rhythmic values for the current staff</source>
        <comment>32815</comment>
        <translation>Halbiert die Rhythmuswerte des aktuellen Systems</translation>
    </message>
    <message>
        <source>Doubles the rhythmic values for the current staff</source>
        <comment>32816</comment>
        <translation>Verdoppelt die Rhythmuswerte des aktuellen Systems</translation>
    </message>
    <message>
        <source>Move the current staff down
Move Staff Down</source>
        <comment>32817</comment>
        <translation>Das aktuelle System nach unten verschieben
System nach unten</translation>
    </message>
    <message>
        <source>Move the current staff up
Move Staff Up</source>
        <comment>32818</comment>
        <translation>Das aktuelle System nach oben verschieben
System nach oben</translation>
    </message>
    <message>
        <source>Add a tablature staff
Add Tablature Staff</source>
        <comment>32819</comment>
        <translation>Ein Tabulatursystem hinzufügen
Tabulatursystem hinzufügen</translation>
    </message>
    <message>
        <source>Delete current staff
Delete Staff</source>
        <comment>32820</comment>
        <translation>Aktuelles System löschen
System löschen</translation>
    </message>
    <message>
        <source>Select next staff
Next Staff</source>
        <comment>32821</comment>
        <translation>Nächstes System auswählen
Nächstes System</translation>
    </message>
    <message>
        <source>Select previous staff
Previous Staff</source>
        <comment>32822</comment>
        <translation>Vorheriges System auswählen
Vorheriges System</translation>
    </message>
    <message>
        <source>Save current selection as an SVG picture
Save Selection as SVG</source>
        <comment>32824</comment>
        <translation>Aktuelle Auswahl als SVG-Bild speichern
Auswahl als SVG speichern</translation>
    </message>
    <message>
        <source>Change the options of the current section
Section Options</source>
        <comment>32825</comment>
        <translation>Die Optionen des aktuellen Abschnitts ändern
Abschnittsoptionen</translation>
    </message>
    <message>
        <source>Add a mensural staff
Add Mensural Staff</source>
        <comment>32826</comment>
        <translation>Ein Mensuralsystem hinzufügen
Mensuralsystem hinzufügen</translation>
    </message>
    <message>
        <source>Write the current staff&apos;s notation one octave higher
Notation One Octave Higher</source>
        <comment>32827</comment>
        <translation>Die Notation des aktuellen Systems eine Oktave höher schreiben
Notation eine Oktave höher</translation>
    </message>
    <message>
        <source>Write the current staff&apos;s notation one octave lower
Notation One Octave Lower</source>
        <comment>32828</comment>
        <translation>Die Notation des aktuellen Systems eine Oktave tiefer schreiben
Notation eine Oktave tiefer</translation>
    </message>
    <message>
        <source>Join staves in a group with a brace or a bracket
Group Staves</source>
        <comment>32831</comment>
        <translation>Systeme mit einer Klammer oder einer eckigen Klammer gruppieren
Systeme gruppieren</translation>
    </message>
    <message>
        <source>Edit text to be printed at the end of the current section
Text After Section</source>
        <comment>32832</comment>
        <translation>Text bearbeiten, der am Ende des aktuellen Abschnitts gedruckt wird
Text nach dem Abschnitt</translation>
    </message>
    <message>
        <source>Check the length of the measure against the meter and the corresponding measures of other staves
Verify Measure Lengths</source>
        <comment>32835</comment>
        <translation>Die Taktlänge mit der Taktart und den entsprechenden Takten der anderen Systeme vergleichen
Taktlängen prüfen</translation>
    </message>
    <message>
        <source>Hide current staff</source>
        <comment>32837</comment>
        <translation>Aktuelles System ausblenden</translation>
    </message>
    <message>
        <source>Show all hidden staves</source>
        <comment>32838</comment>
        <translation>Alle ausgeblendeten Systeme anzeigen</translation>
    </message>
    <message>
        <source>Add a layer to the current staff
Add Layer</source>
        <comment>32839</comment>
        <translation>Dem aktuellen System eine Stimme hinzufügen
Stimme hinzufügen</translation>
    </message>
    <message>
        <source>Delete the current layer
Delete Layer</source>
        <comment>32840</comment>
        <translation>Die aktuelle Stimme löschen
Stimme löschen</translation>
    </message>
    <message>
        <source>Select previous layer</source>
        <comment>32841</comment>
        <translation>Vorherige Stimme auswählen</translation>
    </message>
    <message>
        <source>Select next layer</source>
        <comment>32842</comment>
        <translation>Nächste Stimme auswählen</translation>
    </message>
    <message>
        <source>Highlight the active layer</source>
        <comment>32843</comment>
        <translation>Die aktive Stimme hervorheben</translation>
    </message>
    <message>
        <source>Shift the note heads of the chord at the caret to the right
Shift Notes Right</source>
        <comment>32844</comment>
        <translation>Die Notenköpfe des Akkords an der Schreibmarke nach rechts verschieben
Noten nach rechts</translation>
    </message>
    <message>
        <source>Shift the note heads of the chord at the caret to the left
Shift Notes Left</source>
        <comment>32845</comment>
        <translation>Die Notenköpfe des Akkords an der Schreibmarke nach links verschieben
Noten nach links</translation>
    </message>
    <message>
        <source>Recalculate the note beaming according to the meter
Rebeam Notes</source>
        <comment>32868</comment>
        <translation>Die Balken der Noten nach der Taktart neu berechnen
Balken neu setzen</translation>
    </message>
    <message>
        <source>Beam notes on the fly</source>
        <comment>32869</comment>
        <translation>Noten bei der Eingabe mit Balken versehen</translation>
    </message>
    <message>
        <source>View all hidden notes</source>
        <comment>32879</comment>
        <translation>Alle verborgenen Noten anzeigen</translation>
    </message>
    <message>
        <source>Replace existing notes when pasting</source>
        <comment>32881</comment>
        <translation>Vorhandene Noten beim Einfügen ersetzen</translation>
    </message>
    <message>
        <source>Plays the repeat signs</source>
        <comment>32886</comment>
        <translation>Spielt die Wiederholungszeichen</translation>
    </message>
    <message>
        <source>Put each layer of the current staff in a staff of its own</source>
        <comment>32887</comment>
        <translation>Jede Stimme des aktuellen Systems in ein eigenes System setzen</translation>
    </message>
    <message>
        <source>Merge more staves in a single multilayer staff</source>
        <comment>32888</comment>
        <translation>Mehrere Systeme zu einem mehrstimmigen System zusammenführen</translation>
    </message>
    <message>
        <source>Annotations to the current section (will not print)
Section Annotations</source>
        <comment>32890</comment>
        <translation>Anmerkungen zum aktuellen Abschnitt (werden nicht gedruckt)
Abschnittsanmerkungen</translation>
    </message>
    <message>
        <source>Show the Measure Attributes box
Measure Attributes</source>
        <comment>32893</comment>
        <translation>Das Feld Taktattribute anzeigen
Taktattribute</translation>
    </message>
    <message>
        <source>Show the Note Attributes box
Note Attributes</source>
        <comment>32894</comment>
        <translation>Das Feld Notenattribute anzeigen
Notenattribute</translation>
    </message>
    <message>
        <source>Customize the toolbars, the keys and the mouse
Customize</source>
        <comment>32895</comment>
        <translation>Symbolleisten, Tasten und Maus anpassen
Anpassen</translation>
    </message>
    <message>
        <source>Choose the default MIDI playback device</source>
        <comment>32897</comment>
        <translation>Das Standardgerät für die MIDI-Wiedergabe wählen</translation>
    </message>
    <message>
        <source>Change the colours of the edit window
Edit Window Colours</source>
        <comment>32899</comment>
        <translation>Die Farben des Bearbeitungsfensters ändern
Fensterfarben</translation>
    </message>
    <message>
        <source>Give every chord without a rhythm sign the sign before it
Fill Rhythmic Values</source>
        <comment>32900</comment>
        <translation>Jedem Akkord ohne Rhythmuszeichen das vorangehende Zeichen geben
Rhythmuswerte ergänzen</translation>
    </message>
    <message>
        <source>Change the order of the sections
Reorder Sections</source>
        <comment>32901</comment>
        <translation>Die Reihenfolge der Abschnitte ändern
Abschnitte umordnen</translation>
    </message>
    <message>
        <source>Insert the sections of another document
Insert File</source>
        <comment>32902</comment>
        <translation>Die Abschnitte eines anderen Dokuments einfügen
Datei einfügen</translation>
    </message>
    <message>
        <source>Make a new document of each staff of the chosen sections
Extract Parts</source>
        <comment>32903</comment>
        <translation>Aus jedem System der gewählten Abschnitte ein neues Dokument machen
Stimmen extrahieren</translation>
    </message>
    <message>
        <source>Take off the rhythm signs that repeat the sign before them
Clean Rhythmic Values</source>
        <comment>32904</comment>
        <translation>Rhythmuszeichen entfernen, die das vorangehende Zeichen wiederholen
Rhythmuswerte bereinigen</translation>
    </message>
    <message>
        <source>Start MIDI playback of the current section
Play</source>
        <comment>32957</comment>
        <translation>MIDI-Wiedergabe des aktuellen Abschnitts starten
Wiedergabe</translation>
    </message>
    <message>
        <source>Pause MIDI playback of the current section
Pause</source>
        <comment>32959</comment>
        <translation>MIDI-Wiedergabe des aktuellen Abschnitts anhalten
Pause</translation>
    </message>
    <message>
        <source>Show or hide the playback toolbar
Playback Toolbar</source>
        <comment>32960</comment>
        <translation>Die Wiedergabeleiste ein- oder ausblenden
Wiedergabeleiste</translation>
    </message>
    <message>
        <source>Stop MIDI playback of the current section
Stop</source>
        <comment>32961</comment>
        <translation>MIDI-Wiedergabe des aktuellen Abschnitts beenden
Stopp</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32965</comment>
        <translation>Diese Symbolleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32966</comment>
        <translation>Diese Symbolleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32967</comment>
        <translation>Diese Symbolleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32968</comment>
        <translation>Diese Symbolleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32969</comment>
        <translation>Diese Symbolleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32970</comment>
        <translation>Diese Symbolleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32971</comment>
        <translation>Diese Symbolleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32972</comment>
        <translation>Diese Symbolleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32973</comment>
        <translation>Diese Symbolleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32974</comment>
        <translation>Diese Symbolleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Transcribe the current mensural staff into tablature
Mensural to Tablature</source>
        <comment>32975</comment>
        <translation>Das aktuelle Mensuralsystem in Tabulatur übertragen
Mensuralnotation in Tabulatur</translation>
    </message>
    <message>
        <source>Transcribe the current tablature staff into mensural notation
Tablature to Mensural</source>
        <comment>32976</comment>
        <translation>Das aktuelle Tabulatursystem in Mensuralnotation übertragen
Tabulatur in Mensuralnotation</translation>
    </message>
    <message>
        <source>Transpose the current staff
Transpose Staff</source>
        <comment>32980</comment>
        <translation>Das aktuelle System transponieren
System transponieren</translation>
    </message>
    <message>
        <source>Change the fonts of the document
Fonts</source>
        <comment>32983</comment>
        <translation>Die Schriften des Dokuments ändern
Schriften</translation>
    </message>
    <message>
        <source>Change the tablature and notation style of the current section
Tablature &amp; Notation Style</source>
        <comment>32984</comment>
        <translation>Den Tabulatur- und Notationsstil des aktuellen Abschnitts ändern
Tabulatur- &amp; Notationsstil</translation>
    </message>
    <message>
        <source>Enlarge the edit window font dimension
Enlarge font dimension</source>
        <comment>32985</comment>
        <translation>Die Schrift des Bearbeitungsfensters vergrößern
Schrift vergrößern</translation>
    </message>
    <message>
        <source>Reduce the edit window font dimension
Reduce font dimension</source>
        <comment>32986</comment>
        <translation>Die Schrift des Bearbeitungsfensters verkleinern
Schrift verkleinern</translation>
    </message>
    <message>
        <source>Copy the selected measures to the clipboard as a picture
Copy to Clipboard</source>
        <comment>32987</comment>
        <translation>Die ausgewählten Takte als Bild in die Zwischenablage kopieren
In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Delete all custom note displacements in the current section</source>
        <comment>32988</comment>
        <translation>Alle eigenen Notenverschiebungen im aktuellen Abschnitt löschen</translation>
    </message>
    <message>
        <source>Edit a text to be printed at the beginning of the current document after the table of contents</source>
        <comment>32989</comment>
        <translation>Einen Text bearbeiten, der am Anfang des aktuellen Dokuments nach dem Inhaltsverzeichnis gedruckt wird</translation>
    </message>
    <message>
        <source>Edit a text to be printed at the end of the current document</source>
        <comment>32990</comment>
        <translation>Einen Text bearbeiten, der am Ende des aktuellen Dokuments gedruckt wird</translation>
    </message>
    <message>
        <source>Generate a table of contents</source>
        <comment>32991</comment>
        <translation>Ein Inhaltsverzeichnis erstellen</translation>
    </message>
    <message>
        <source>Play the following sections after the current one
Play Sections in Sequence</source>
        <comment>32992</comment>
        <translation>Nach dem aktuellen Abschnitt die folgenden Abschnitte spielen
Abschnitte nacheinander spielen</translation>
    </message>
    <message>
        <source>Toggle edit lyrics mode
Edit lyrics</source>
        <comment>32998</comment>
        <translation>Liedtext-Bearbeitung ein/aus
Liedtext bearbeiten</translation>
    </message>
    <message>
        <source>Add a picture in front of the current staff</source>
        <comment>33000</comment>
        <translation>Ein Bild vor das aktuelle System setzen</translation>
    </message>
    <message>
        <source>Delete the picture in front of the current staff</source>
        <comment>33001</comment>
        <translation>Das Bild vor dem aktuellen System löschen</translation>
    </message>
    <message>
        <source>Go to a section chosen by its number
Go To Section</source>
        <comment>33002</comment>
        <translation>Zu einem Abschnitt mit der gewählten Nummer gehen
Gehe zu Abschnitt</translation>
    </message>
    <message>
        <source>Edit the document cover page</source>
        <comment>33004</comment>
        <translation>Die Titelseite des Dokuments bearbeiten</translation>
    </message>
    <message>
        <source>Choose the language of the program
Language</source>
        <comment>33005</comment>
        <translation>Die Sprache des Programms wählen
Sprache</translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #1</source>
        <comment>33044</comment>
        <translation>Aktuelle Note oder ausgewählte Takte mit dem Inhalt von Stimme 1 tauschen</translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #2</source>
        <comment>33045</comment>
        <translation>Aktuelle Note oder ausgewählte Takte mit dem Inhalt von Stimme 2 tauschen</translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #3</source>
        <comment>33046</comment>
        <translation>Aktuelle Note oder ausgewählte Takte mit dem Inhalt von Stimme 3 tauschen</translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #4</source>
        <comment>33047</comment>
        <translation>Aktuelle Note oder ausgewählte Takte mit dem Inhalt von Stimme 4 tauschen</translation>
    </message>
    <message>
        <source>Go to the next page in page editing mode
Next Page</source>
        <comment>33051</comment>
        <translation>In der Seitenbearbeitung zur nächsten Seite gehen
Nächste Seite</translation>
    </message>
    <message>
        <source>Go to the previous page in page editing mode
Previous Page</source>
        <comment>33052</comment>
        <translation>In der Seitenbearbeitung zur vorherigen Seite gehen
Vorherige Seite</translation>
    </message>
    <message>
        <source>Enable measure displacement mode
Measure Displacement Mode</source>
        <comment>33053</comment>
        <translation>Den Modus zum Verschieben von Takten einschalten
Modus Takte verschieben</translation>
    </message>
    <message>
        <source>Lay out the measures of every section anew
Default Measure Layout</source>
        <comment>33054</comment>
        <translation>Die Takte aller Abschnitte neu anordnen
Standard-Taktlayout</translation>
    </message>
    <message>
        <source>Show the whole page in page editing mode
Full Page View</source>
        <comment>33065</comment>
        <translation>In der Seitenbearbeitung die ganze Seite zeigen
Ganze Seite</translation>
    </message>
    <message>
        <source>Show the page as wide as the window in page editing mode
Full Width View</source>
        <comment>33066</comment>
        <translation>In der Seitenbearbeitung die Seite in Fensterbreite zeigen
Volle Breite</translation>
    </message>
    <message>
        <source>Give the first chord of every measure its rhythm sign
Rhythmic Sign on Main Beat</source>
        <comment>33071</comment>
        <translation>Dem ersten Akkord jedes Takts sein Rhythmuszeichen geben
Rhythmuszeichen auf dem Hauptschlag</translation>
    </message>
    <message>
        <source>Go to the previous printed line in page editing mode
Previous Printed Line</source>
        <comment>33076</comment>
        <translation>In der Seitenbearbeitung zur vorherigen gedruckten Zeile gehen
Vorherige gedruckte Zeile</translation>
    </message>
    <message>
        <source>Go to the next printed line in page editing mode
Next Printed Line</source>
        <comment>33078</comment>
        <translation>In der Seitenbearbeitung zur nächsten gedruckten Zeile gehen
Nächste gedruckte Zeile</translation>
    </message>
    <message>
        <source>Give the current staff another instrument
Change Instrument</source>
        <comment>33082</comment>
        <translation>Dem aktuellen System ein anderes Instrument geben
Instrument wechseln</translation>
    </message>
    <message>
        <source>Check the length of a measure when Enter leaves it
Auto Verify Measure Length</source>
        <comment>33086</comment>
        <translation>Die Länge eines Takts prüfen, wenn die Eingabetaste ihn verlässt
Taktlänge automatisch prüfen</translation>
    </message>
    <message>
        <source>Displace the chord at the caret to the left
Displace Chord Left</source>
        <comment>33096</comment>
        <translation>Den Akkord an der Schreibmarke nach links versetzen
Akkord nach links versetzen</translation>
    </message>
    <message>
        <source>Displace the chord at the caret to the right
Displace Chord Right</source>
        <comment>33097</comment>
        <translation>Den Akkord an der Schreibmarke nach rechts versetzen
Akkord nach rechts versetzen</translation>
    </message>
    <message>
        <source>Displace the chords at the caret&apos;s time in every staff to the left
Displace Chord Left in Time</source>
        <comment>33098</comment>
        <translation>Die Akkorde zur Zeit der Schreibmarke in allen Systemen nach links versetzen
Akkord zeitlich nach links</translation>
    </message>
    <message>
        <source>Displace the chords at the caret&apos;s time in every staff to the right
Displace Chord Right in Time</source>
        <comment>33099</comment>
        <translation>Die Akkorde zur Zeit der Schreibmarke in allen Systemen nach rechts versetzen
Akkord zeitlich nach rechts</translation>
    </message>
    <message>
        <source>Copy chosen sections into a new document
Copy Sections in a New Document</source>
        <comment>33102</comment>
        <translation>Gewählte Abschnitte in ein neues Dokument kopieren
Abschnitte in neues Dokument</translation>
    </message>
    <message>
        <source>Choose the paper shown behind the music
Paper Background</source>
        <comment>33108</comment>
        <translation>Das Papier hinter der Musik wählen
Papierhintergrund</translation>
    </message>
    <message>
        <source>Copy the current section to the clipboard
Copy Section</source>
        <comment>33116</comment>
        <translation>Den aktuellen Abschnitt in die Zwischenablage kopieren
Abschnitt kopieren</translation>
    </message>
    <message>
        <source>Toggle continuous MIDI playback repeat
Continuous Repeat</source>
        <comment>33118</comment>
        <translation>Endlose MIDI-Wiedergabe ein/aus
Endlos wiederholen</translation>
    </message>
    <message>
        <source>Transpose every staff of the current section
Transpose Section</source>
        <comment>33129</comment>
        <translation>Alle Systeme des aktuellen Abschnitts transponieren
Abschnitt transponieren</translation>
    </message>
    <message>
        <source>Type tablature signs in the document&apos;s tablature colour
Colored Tablature Signs</source>
        <comment>33134</comment>
        <translation>Tabulaturzeichen in der Tabulaturfarbe des Dokuments schreiben
Farbige Tabulaturzeichen</translation>
    </message>
    <message>
        <source>Open a dialog box with a catalog of Velmaro files</source>
        <comment>33139</comment>
        <translation>Ein Dialogfeld mit einem Katalog der Velmaro-Dateien öffnen</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <comment>57600</comment>
        <translation>Ein neues Dokument erstellen
Neu</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <comment>57601</comment>
        <translation>Ein vorhandenes Dokument öffnen
Öffnen</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <comment>57602</comment>
        <translation>Das aktive Dokument schließen
Schließen</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <comment>57603</comment>
        <translation>Das aktive Dokument speichern
Speichern</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <comment>57604</comment>
        <translation>Das aktive Dokument unter einem neuen Namen speichern
Speichern unter</translation>
    </message>
    <message>
        <source>Change the printing options
Page Setup</source>
        <comment>57605</comment>
        <translation>Die Druckoptionen ändern
Seite einrichten</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Printer Setup</source>
        <comment>57606</comment>
        <translation>Drucker und Druckoptionen ändern
Druckereinrichtung</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <comment>57607</comment>
        <translation>Das aktive Dokument drucken
Drucken</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <comment>57609</comment>
        <translation>Ganze Seiten anzeigen
Seitenansicht</translation>
    </message>
    <message>
        <source>Open this document
Recent File</source>
        <comment>57616</comment>
        <translation>Dieses Dokument öffnen
Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>Open this document
Recent File</source>
        <comment>57617</comment>
        <translation>Dieses Dokument öffnen
Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>Open this document
Recent File</source>
        <comment>57618</comment>
        <translation>Dieses Dokument öffnen
Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>Open this document
Recent File</source>
        <comment>57619</comment>
        <translation>Dieses Dokument öffnen
Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>Copy the selected measures and put them on the clipboard
Copy</source>
        <comment>57634</comment>
        <translation>Die ausgewählten Takte in die Zwischenablage kopieren
Kopieren</translation>
    </message>
    <message>
        <source>Cut the selected measures and put them on the clipboard
Cut</source>
        <comment>57635</comment>
        <translation>Die ausgewählten Takte ausschneiden und in die Zwischenablage legen
Ausschneiden</translation>
    </message>
    <message>
        <source>Insert the measures or the section on the clipboard
Paste</source>
        <comment>57637</comment>
        <translation>Die Takte oder den Abschnitt aus der Zwischenablage einfügen
Einfügen</translation>
    </message>
    <message>
        <source>Select every measure of the section
Select All</source>
        <comment>57642</comment>
        <translation>Alle Takte des Abschnitts auswählen
Alles auswählen</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <comment>57643</comment>
        <translation>Letzte Aktion rückgängig machen
Rückgängig</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <comment>57644</comment>
        <translation>Die zuletzt rückgängig gemachte Aktion wiederholen
Wiederholen</translation>
    </message>
    <message>
        <source>Open another window for the active document
Duplicate Window</source>
        <comment>57648</comment>
        <translation>Ein weiteres Fenster für das aktive Dokument öffnen
Fenster duplizieren</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window
Arrange Icons</source>
        <comment>57649</comment>
        <translation>Symbole am unteren Rand des Fensters anordnen
Symbole anordnen</translation>
    </message>
    <message>
        <source>Arrange the windows so that they overlap
Cascade</source>
        <comment>57650</comment>
        <translation>Die Fenster überlappend anordnen
Überlappend</translation>
    </message>
    <message>
        <source>Arrange the windows one above the other
Tile Horizontally</source>
        <comment>57651</comment>
        <translation>Die Fenster untereinander anordnen
Untereinander</translation>
    </message>
    <message>
        <source>Arrange the windows side by side
Tile Vertically</source>
        <comment>57652</comment>
        <translation>Die Fenster nebeneinander anordnen
Nebeneinander</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <comment>57664</comment>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen
Info</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <comment>57665</comment>
        <translation>Das Programm beenden; fragt nach dem Speichern der Dokumente
Beenden</translation>
    </message>
    <message>
        <source>Show the help page
Help</source>
        <comment>57667</comment>
        <translation>Die Hilfeseite anzeigen
Hilfe</translation>
    </message>
    <message>
        <source>Show or hide the main toolbar
Main Toolbar</source>
        <comment>59392</comment>
        <translation>Die Hauptsymbolleiste ein- oder ausblenden
Hauptsymbolleiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Status Bar</source>
        <comment>59393</comment>
        <translation>Die Statusleiste ein- oder ausblenden
Statusleiste</translation>
    </message>
</context>
<context>
    <name>StringTable/dialogs</name>
    <message>
        <source>Staff number does not exist</source>
        <comment>37649</comment>
        <translation>Diese Systemnummer gibt es nicht</translation>
    </message>
    <message>
        <source>Cannot add group:
new group intersects an old one</source>
        <comment>37650</comment>
        <translation>Gruppe kann nicht hinzugefügt werden:
Die neue Gruppe überschneidet sich mit einer alten</translation>
    </message>
    <message>
        <source>Dotted Whole Note;Whole Note;Dotted Half Note;Half Note;Dotted Quarter Note;Quarter Note;Dotted Eighth Note;Eighth Note;Dotted Sixteenth Note;Sixteenth Note</source>
        <comment>37721</comment>
        <translation>Punktierte Ganze;Ganze Note;Punktierte Halbe;Halbe Note;Punktierte Viertel;Viertelnote;Punktierte Achtel;Achtelnote;Punktierte Sechzehntel;Sechzehntelnote</translation>
    </message>
    <message>
        <source>The notes of measure %d would leave the range of written notes.
Nothing was changed.</source>
        <comment>37751</comment>
        <translation>Die Noten von Takt %d würden den Umfang der geschriebenen Noten verlassen.
Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Enter a MIDI channel between 1 and 16, or 0 for a staff that is not played.</source>
        <comment>38741</comment>
        <extracomment>The MIDI Options&apos; channel field: 0 leaves the staff silent</extracomment>
        <translation>Geben Sie einen MIDI-Kanal zwischen 1 und 16 ein, oder 0 für ein System, das nicht gespielt wird.</translation>
    </message>
    <message>
        <source>Enter the course as a note name and its octave, such as G5 or F#4, or leave it empty.</source>
        <comment>38742</comment>
        <extracomment>A course of the Custom Tuning dialog: a note name (C, C#, D ... B) and an octave digit</extracomment>
        <translation>Geben Sie den Chor als Notennamen mit seiner Oktave ein, etwa G5 oder F#4, oder lassen Sie ihn leer.</translation>
    </message>
</context>
<context>
    <name>StringTable/document</name>
    <message>
        <source>Failed to open document.</source>
        <comment>61800</comment>
        <extracomment>Messages</extracomment>
        <translation>Das Dokument konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <comment>61801</comment>
        <extracomment>Messages</extracomment>
        <translation>Das Dokument konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The import of MIDI files is not available yet.</source>
        <comment>61802</comment>
        <extracomment>Messages</extracomment>
        <translation>Der Import von MIDI-Dateien ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>%1
%2</source>
        <comment>61803</comment>
        <extracomment>Messages</extracomment>
        <translation>%1
%2</translation>
    </message>
    <message>
        <source>Files of this type cannot be opened.</source>
        <comment>61804</comment>
        <extracomment>Messages</extracomment>
        <translation>Dateien dieses Typs können nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>A document can hold at most %1 sections.</source>
        <comment>61805</comment>
        <extracomment>Messages</extracomment>
        <translation>Ein Dokument kann höchstens %1 Abschnitte enthalten.</translation>
    </message>
    <message>
        <source>A section can hold at most %1 measures.</source>
        <comment>61806</comment>
        <extracomment>Messages</extracomment>
        <translation>Ein Abschnitt kann höchstens %1 Takte enthalten.</translation>
    </message>
    <message>
        <source>A measure can hold at most %1 columns.</source>
        <comment>61807</comment>
        <extracomment>Messages</extracomment>
        <translation>Ein Takt kann höchstens %1 Spalten enthalten.</translation>
    </message>
    <message>
        <source>A section can hold at most %1 staves.</source>
        <comment>61808</comment>
        <extracomment>Messages</extracomment>
        <translation>Ein Abschnitt kann höchstens %1 Systeme enthalten.</translation>
    </message>
    <message>
        <source>Section %1 holds more.</source>
        <comment>61809</comment>
        <extracomment>Messages</extracomment>
        <translation>Abschnitt %1 enthält mehr.</translation>
    </message>
    <message>
        <source>Save the document under another name?</source>
        <comment>61818</comment>
        <extracomment>Messages</extracomment>
        <translation>Das Dokument unter einem anderen Namen speichern?</translation>
    </message>
</context>
<context>
    <name>StringTable/midi</name>
    <message>
        <source>Unsupported MIDI file format</source>
        <comment>37674</comment>
        <translation>Nicht unterstütztes MIDI-Dateiformat</translation>
    </message>
    <message>
        <source>Some courses are not associated
with a note in staff %d, measure %d
Please change instrument choice</source>
        <comment>37684</comment>
        <translation>Einige Chöre sind in System %d, Takt %d
keiner Note zugeordnet
Bitte wählen Sie ein anderes Instrument</translation>
    </message>
    <message>
        <source>The A pitch alteration is too big
Some notes are out of range at measure %d, chord %d</source>
        <comment>37685</comment>
        <translation>Die Änderung der Stimmtonhöhe (A) ist zu groß
Einige Noten liegen in Takt %d, Akkord %d außerhalb des Umfangs</translation>
    </message>
    <message>
        <source>The MIDI file is invalid</source>
        <comment>37706</comment>
        <translation>Die MIDI-Datei ist ungültig</translation>
    </message>
    <message>
        <source>The MIDI file counts time in SMPTE frames or has a time division of 0; it cannot be read.</source>
        <comment>37950</comment>
        <translation>Die MIDI-Datei zählt die Zeit in SMPTE-Frames oder hat eine Zeitauflösung von 0; sie kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1
Cannot find this file.
Verify that the correct path and file name are given.</source>
        <comment>37951</comment>
        <translation>%1
Diese Datei wurde nicht gefunden.
Prüfen Sie, ob Pfad und Dateiname richtig angegeben sind.</translation>
    </message>
    <message>
        <source>Unable to write to %1, it is read-only or opened by someone else.</source>
        <comment>37952</comment>
        <translation>%1 kann nicht beschrieben werden; die Datei ist schreibgeschützt oder von jemand anderem geöffnet.</translation>
    </message>
    <message>
        <source>Destination disk drive is full.</source>
        <comment>37953</comment>
        <translation>Das Ziellaufwerk ist voll.</translation>
    </message>
    <message>
        <source>Encountered an unexpected error while writing %1.</source>
        <comment>37954</comment>
        <translation>Beim Schreiben von %1 ist ein unerwarteter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <comment>61697</comment>
        <translation>Das Dokument konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The MIDI file is too large to import: it would need %1 measures; at most %2 can be imported.</source>
        <comment>37955</comment>
        <translation>Die MIDI-Datei ist zu groß für den Import: Sie bräuchte %1 Takte; höchstens %2 können importiert werden.</translation>
    </message>
    <message>
        <source>Some notes of the MIDI file found no free course or place on the staff and were left out.
Notes left out: %1, from measure #%2</source>
        <comment>37956</comment>
        <translation>Einige Noten der MIDI-Datei fanden keinen freien Chor und keinen Platz im Notensystem und wurden ausgelassen.
Ausgelassene Noten: %1, ab Takt %2</translation>
    </message>
    <message>
        <source>The MIDI file holds no notes to import.</source>
        <comment>37957</comment>
        <translation>Die MIDI-Datei enthält keine Noten, die importiert werden könnten.</translation>
    </message>
    <message>
        <source>The MIDI file has more tracks with notes than can be imported: %1 notes on %2 tracks were left out.</source>
        <comment>37958</comment>
        <translation>Die MIDI-Datei hat mehr Spuren mit Noten, als importiert werden können: %1 Noten auf %2 Spuren wurden ausgelassen.</translation>
    </message>
</context>
<context>
    <name>StringTable/midi-import</name>
    <message>
        <source>The tracks of a format 1 file, or the channels of a format 0 file; &quot;void&quot; marks one without notes.</source>
        <comment>328246</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Die Spuren einer Datei im Format 1 oder die Kanäle einer Datei im Format 0; „leer“ kennzeichnet eine Spur ohne Noten.</translation>
    </message>
    <message>
        <source>Imports this track as tablature, with the instrument tuning chosen after this dialog.</source>
        <comment>328248</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Importiert diese Spur als Tabulatur, mit der nach diesem Dialog gewählten Stimmung des Instruments.</translation>
    </message>
    <message>
        <source>Imports this track as staff notation, its voices in layers.</source>
        <comment>328249</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Importiert diese Spur als Notenschrift; ihre Stimmen werden zu Stimmen des Systems.</translation>
    </message>
    <message>
        <source>Imports this track; when cleared the track is left out.</source>
        <comment>328250</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Importiert diese Spur; ohne Häkchen wird die Spur ausgelassen.</translation>
    </message>
    <message>
        <source>The shortest note value that note times are moved to.</source>
        <comment>328253</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Der kürzeste Notenwert, auf den die Notenzeiten verschoben werden.</translation>
    </message>
    <message>
        <source>Pauses shorter than this note value are dropped: the note before them lasts until the next one.</source>
        <comment>328270</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Pausen, die kürzer als dieser Notenwert sind, entfallen: Die Note davor klingt bis zur nächsten.</translation>
    </message>
    <message>
        <source>Drops the short pauses between notes.</source>
        <comment>328685</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Lässt die kurzen Pausen zwischen den Noten weg.</translation>
    </message>
    <message>
        <source>Moves the times of the notes to the nearest multiple of the chosen note value.</source>
        <comment>328727</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Verschiebt die Zeiten der Noten auf das nächste Vielfache des gewählten Notenwerts.</translation>
    </message>
    <message>
        <source>Puts at most two voices on a staff: a third and fourth voice go to a second staff below it.</source>
        <comment>328732</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Setzt höchstens zwei Stimmen in ein System: eine dritte und vierte Stimme kommen in ein zweites System darunter.</translation>
    </message>
    <message>
        <source>Divides the notes between two staves at the split note, treble clef above and bass clef below.</source>
        <comment>328733</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Verteilt die Noten an der Trennnote auf zwei Systeme, Violinschlüssel oben und Bassschlüssel unten.</translation>
    </message>
    <message>
        <source>The highest note of the lower staff of a grand staff: c is middle C.</source>
        <comment>328734</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Die höchste Note des unteren Systems eines Klaviersystems: c ist das eingestrichene C.</translation>
    </message>
    <message>
        <source>Keeps notes that sound together as separate voices; when cleared, each note ends where the next begins.</source>
        <comment>328735</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Hält zusammenklingende Noten als getrennte Stimmen; ohne Häkchen endet jede Note, wo die nächste beginnt.</translation>
    </message>
    <message>
        <source>Writes the lyrics of the track under its notes.</source>
        <comment>328740</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Schreibt den Liedtext der Spur unter ihre Noten.</translation>
    </message>
</context>
<context>
    <name>StringTable/midi-output</name>
    <message>
        <source>Cannot create MIDI event stream</source>
        <comment>37682</comment>
        <translation>Der MIDI-Ereignisstrom kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>The built-in synthesizer finds no General MIDI SoundFont (%1).</source>
        <comment>37960</comment>
        <translation>Der eingebaute Synthesizer findet keine General-MIDI-SoundFont (%1).</translation>
    </message>
    <message>
        <source>The built-in synthesizer cannot load the SoundFont %1.
%2</source>
        <comment>37961</comment>
        <translation>Der eingebaute Synthesizer kann die SoundFont %1 nicht laden.
%2</translation>
    </message>
    <message>
        <source>The built-in synthesizer cannot be started.
%1</source>
        <comment>37962</comment>
        <translation>Der eingebaute Synthesizer kann nicht gestartet werden.
%1</translation>
    </message>
    <message>
        <source>The built-in synthesizer has no audio output.
%1</source>
        <comment>37963</comment>
        <translation>Der eingebaute Synthesizer hat keine Audioausgabe.
%1</translation>
    </message>
    <message>
        <source>The MIDI output port %1 cannot be opened.
%2</source>
        <comment>37964</comment>
        <translation>Der MIDI-Ausgang %1 kann nicht geöffnet werden.
%2</translation>
    </message>
    <message>
        <source>The MIDI output port %1 is no longer available.
%2</source>
        <comment>37965</comment>
        <translation>Der MIDI-Ausgang %1 ist nicht mehr verfügbar.
%2</translation>
    </message>
    <message>
        <source>Play can choose another output device in Options &gt; MIDI Device. Choose it now?</source>
        <comment>37966</comment>
        <translation>Die Wiedergabe kann unter Optionen &gt; MIDI-Gerät ein anderes Ausgabegerät verwenden. Jetzt eines wählen?</translation>
    </message>
</context>
<context>
    <name>StringTable/pageoptions</name>
    <message>
        <source>Fonts</source>
        <comment>37693</comment>
        <translation>Schriften</translation>
    </message>
    <message>
        <source>Page &amp; Layout Options</source>
        <comment>37705</comment>
        <translation>Seiten- &amp; Layoutoptionen</translation>
    </message>
    <message>
        <source>Size must be between %1 and %2 points.</source>
        <comment>38300</comment>
        <translation>Die Größe muss zwischen %1 und %2 Punkt liegen.</translation>
    </message>
    <message>
        <source>There is no font with that name.
Choose a font from the list of fonts.</source>
        <comment>38301</comment>
        <translation>Es gibt keine Schrift mit diesem Namen.
Wählen Sie eine Schrift aus der Liste.</translation>
    </message>
    <message>
        <source>The %1 margin must be at least %2 mm.</source>
        <comment>38302</comment>
        <translation>Der %1 Rand muss mindestens %2 mm betragen.</translation>
    </message>
    <message>
        <source>The left and right margins leave no room on the paper.</source>
        <comment>38303</comment>
        <translation>Der linke und der rechte Rand lassen keinen Platz auf dem Papier.</translation>
    </message>
    <message>
        <source>The top and bottom margins leave no room on the paper.</source>
        <comment>38304</comment>
        <translation>Der obere und der untere Rand lassen keinen Platz auf dem Papier.</translation>
    </message>
    <message>
        <source>left</source>
        <comment>38305</comment>
        <translation>linke</translation>
    </message>
    <message>
        <source>right</source>
        <comment>38306</comment>
        <translation>rechte</translation>
    </message>
    <message>
        <source>top</source>
        <comment>38307</comment>
        <translation>obere</translation>
    </message>
    <message>
        <source>bottom</source>
        <comment>38308</comment>
        <translation>untere</translation>
    </message>
    <message>
        <source>The space between two systems on a page, in centimetres (0 to 10).</source>
        <comment>328038</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Der Abstand zwischen zwei Systemen einer Seite, in Zentimetern (0 bis 10).</translation>
    </message>
    <message>
        <source>The space between a section&apos;s heading and its first staff, in millimetres (0 to 50).</source>
        <comment>328153</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Der Abstand zwischen der Überschrift eines Abschnitts und seinem ersten System, in Millimetern (0 bis 50).</translation>
    </message>
    <message>
        <source>The space between a staff and the lyrics under it, in millimetres (0 to 10).</source>
        <comment>328087</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Der Abstand zwischen einem System und dem Liedtext darunter, in Millimetern (0 bis 10).</translation>
    </message>
    <message>
        <source>The spacing of the notes in every section, in percent of the natural spacing (1 to 200).</source>
        <comment>328101</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Der Notenabstand in jedem Abschnitt, in Prozent des natürlichen Abstands (1 bis 200).</translation>
    </message>
    <message>
        <source>Places the systems of every page at the same heights, so that facing pages line up.</source>
        <comment>328012</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Setzt die Systeme jeder Seite auf dieselben Höhen, sodass gegenüberliegende Seiten übereinstimmen.</translation>
    </message>
    <message>
        <source>Ends the staves of a section&apos;s last system at its last bar instead of running them to the right margin.</source>
        <comment>328037</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Lässt die Systeme der letzten Zeile eines Abschnitts an ihrem letzten Taktstrich enden, statt sie bis zum rechten Rand zu führen.</translation>
    </message>
    <message>
        <source>Prints this many systems on every page (0 to 16); 0 lets the pages take as many as fit.</source>
        <comment>328156</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Druckt so viele Systeme auf jede Seite (0 bis 16); bei 0 nimmt jede Seite so viele auf, wie passen.</translation>
    </message>
    <message>
        <source>A text printed at the foot of the pages.</source>
        <comment>327880</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Ein Text, der unten auf den Seiten gedruckt wird.</translation>
    </message>
    <message>
        <source>The size of the editorial notes, in points (6 to 18).</source>
        <comment>327966</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Die Größe der Herausgeberanmerkungen, in Punkt (6 bis 18).</translation>
    </message>
    <message>
        <source>Prints the footnote on the first page only.</source>
        <comment>327958</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Druckt die Fußnote nur auf der ersten Seite.</translation>
    </message>
    <message>
        <source>Prints the footnote at the left of the page; a page number on the left moves to the centre.</source>
        <comment>327961</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Druckt die Fußnote links auf der Seite; eine Seitenzahl links rückt in die Mitte.</translation>
    </message>
    <message>
        <source>Prints the footnote at the right of the page; a page number on the right moves to the centre.</source>
        <comment>327962</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Druckt die Fußnote rechts auf der Seite; eine Seitenzahl rechts rückt in die Mitte.</translation>
    </message>
    <message>
        <source>How page numbers print: # stands for the number, as in -#-.</source>
        <comment>327959</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Wie die Seitenzahlen gedruckt werden: # steht für die Zahl, wie in -#-.</translation>
    </message>
    <message>
        <source>The number of the first page; 0 prints no page numbers and no table of contents.</source>
        <comment>327960</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Die Nummer der ersten Seite; bei 0 werden weder Seitenzahlen noch Inhaltsverzeichnis gedruckt.</translation>
    </message>
    <message>
        <source>The size of the page numbers, in points (6 to 18).</source>
        <comment>327967</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Die Größe der Seitenzahlen, in Punkt (6 bis 18).</translation>
    </message>
    <message>
        <source>Prints the page number at the left; a footnote on the left moves to the right.</source>
        <comment>327963</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Druckt die Seitenzahl links; eine Fußnote links rückt nach rechts.</translation>
    </message>
    <message>
        <source>Prints the page number in the middle of the page.</source>
        <comment>327964</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Druckt die Seitenzahl in der Mitte der Seite.</translation>
    </message>
    <message>
        <source>Prints the page number at the right; a footnote on the right moves to the left.</source>
        <comment>327965</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Druckt die Seitenzahl rechts; eine Fußnote rechts rückt nach links.</translation>
    </message>
    <message>
        <source>Prints the page number at the top of the page instead of the foot.</source>
        <comment>328276</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Druckt die Seitenzahl oben statt unten auf der Seite.</translation>
    </message>
    <message>
        <source>Marks editorial notes with letters instead of numbers.</source>
        <comment>328211</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Kennzeichnet Herausgeberanmerkungen mit Buchstaben statt mit Zahlen.</translation>
    </message>
    <message>
        <source>Prints all editorial notes at the end of the section instead of at the foot of their pages.</source>
        <comment>328212</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Druckt alle Herausgeberanmerkungen am Ende des Abschnitts statt unten auf ihren Seiten.</translation>
    </message>
    <message>
        <source>The space between the free text and the footnotes at the foot of a page, in millimetres (0 to 30).</source>
        <comment>328185</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Der Abstand zwischen dem freien Text und den Fußnoten unten auf einer Seite, in Millimetern (0 bis 30).</translation>
    </message>
    <message>
        <source>Chooses the tablature font and its size.</source>
        <comment>360452</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Wählt die Tabulaturschrift und ihre Größe.</translation>
    </message>
    <message>
        <source>Chooses the font of the sections&apos; titles.</source>
        <comment>360454</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Wählt die Schrift der Abschnittstitel.</translation>
    </message>
    <message>
        <source>Chooses the font of the sections&apos; subtitles.</source>
        <comment>360450</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Wählt die Schrift der Untertitel der Abschnitte.</translation>
    </message>
    <message>
        <source>Chooses the font of the third heading line, the editorial notes, the page numbers and the footnote.</source>
        <comment>360458</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Wählt die Schrift der dritten Überschriftzeile, der Herausgeberanmerkungen, der Seitenzahlen und der Fußnote.</translation>
    </message>
    <message>
        <source>Chooses the font of the lyrics.</source>
        <comment>360459</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Wählt die Schrift des Liedtexts.</translation>
    </message>
    <message>
        <source>Chooses the font of the bar numbers.</source>
        <comment>360453</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Wählt die Schrift der Taktnummern.</translation>
    </message>
    <message>
        <source>Chooses the font of the staff names.</source>
        <comment>360456</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Wählt die Schrift der Systemnamen.</translation>
    </message>
    <message>
        <source>The size of the staff-notation font, in points (6 to 16); it stays within 6 points of the tablature size.</source>
        <comment>328275</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Die Größe der Notenschrift, in Punkt (6 bis 16); sie bleibt höchstens 6 Punkt von der Tabulaturgröße entfernt.</translation>
    </message>
    <message>
        <source>Prints the staff notation in bold.</source>
        <comment>328786</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Druckt die Noten in Fettschrift.</translation>
    </message>
    <message>
        <source>The sections that print. Select some and press -&gt; to leave them out.</source>
        <comment>327976</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Die Abschnitte, die gedruckt werden. Wählen Sie einige aus und drücken Sie -&gt;, um sie auszulassen.</translation>
    </message>
    <message>
        <source>The sections that do not print. Select some and press &lt;- to print them again.</source>
        <comment>327977</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Die Abschnitte, die nicht gedruckt werden. Wählen Sie einige aus und drücken Sie &lt;-, um sie wieder zu drucken.</translation>
    </message>
    <message>
        <source>Leaves the selected sections out of printing; one section always stays printed.</source>
        <comment>327978</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Lässt die ausgewählten Abschnitte beim Drucken aus; ein Abschnitt wird immer gedruckt.</translation>
    </message>
    <message>
        <source>Prints the selected sections again.</source>
        <comment>327979</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Druckt die ausgewählten Abschnitte wieder.</translation>
    </message>
    <message>
        <source>The notation size keeps within 6 points of the tablature size (%1 points): enter an integer between %2 and %3.</source>
        <comment>38743</comment>
        <extracomment>The Fonts page of the Page &amp; Layout Options: %1 is the tablature size, %2 and %3 the notation sizes allowed beside it</extracomment>
        <translation>Die Notationsschrift bleibt innerhalb von 6 Punkt um die Größe der Tabulaturschrift (%1 Punkt): Geben Sie eine ganze Zahl zwischen %2 und %3 ein.</translation>
    </message>
</context>
<context>
    <name>StringTable/platform</name>
    <message>
        <source>Enter an integer.</source>
        <comment>61712</comment>
        <translation>Geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <comment>61713</comment>
        <translation>Geben Sie eine Zahl ein.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <comment>61714</comment>
        <translation>Geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>Enter a number between %1 and %2.</source>
        <comment>61715</comment>
        <translation>Geben Sie eine Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>Enter an integer between 0 and 255.</source>
        <comment>61718</comment>
        <translation type="vanished">Geben Sie eine ganze Zahl zwischen 0 und 255 ein.</translation>
    </message>
    <message>
        <source>Enter a positive integer.</source>
        <comment>61719</comment>
        <translation>Geben Sie eine positive ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <comment>61900</comment>
        <translation>Unerwartetes Dateiformat.</translation>
    </message>
    <message>
        <source>Tried to write to an archive opened for loading.</source>
        <comment>61901</comment>
        <translation>Es wurde versucht, in ein zum Laden geöffnetes Archiv zu schreiben.</translation>
    </message>
    <message>
        <source>Unexpected end of file while reading the document.</source>
        <comment>61902</comment>
        <translation>Unerwartetes Dateiende beim Lesen des Dokuments.</translation>
    </message>
    <message>
        <source>Tried to read from an archive opened for storing.</source>
        <comment>61903</comment>
        <translation>Es wurde versucht, aus einem zum Speichern geöffneten Archiv zu lesen.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <comment>61904</comment>
        <translation>Unerwartetes Dateiformat.</translation>
    </message>
    <message>
        <source>Unexpected object in the file.</source>
        <comment>61905</comment>
        <translation>Unerwartetes Objekt in der Datei.</translation>
    </message>
    <message>
        <source>Unsupported version of an object in the file.</source>
        <comment>61906</comment>
        <translation>Nicht unterstützte Version eines Objekts in der Datei.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <comment>61920</comment>
        <translation>Beim Zugriff auf %1 ist ein unerwarteter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <comment>61921</comment>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <comment>61922</comment>
        <translation>%1 enthält einen ungültigen Pfad.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <comment>61923</comment>
        <translation>%1 konnte nicht geöffnet werden, weil zu viele Dateien geöffnet sind.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <comment>61924</comment>
        <translation>Der Zugriff auf %1 wurde verweigert.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <comment>61925</comment>
        <translation>Mit %1 war ein ungültiges Dateihandle verknüpft.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <comment>61926</comment>
        <translation>%1 konnte nicht erstellt werden, weil das Verzeichnis voll ist.</translation>
    </message>
    <message>
        <source>An error occurred while seeking in %1.</source>
        <comment>61927</comment>
        <translation>Beim Positionieren in %1 ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <comment>61928</comment>
        <translation>Beim Zugriff auf %1 wurde ein Hardware-E/A-Fehler gemeldet.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <comment>61929</comment>
        <translation>Beim Zugriff auf %1 ist eine Freigabeverletzung aufgetreten.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <comment>61930</comment>
        <translation>Beim Zugriff auf %1 ist eine Sperrverletzung aufgetreten.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <comment>61931</comment>
        <translation>Datenträger voll beim Zugriff auf %1.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <comment>61932</comment>
        <translation>Es wurde versucht, über das Ende von %1 hinaus zuzugreifen.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <comment>61940</comment>
        <translation>Nicht genügend Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>An invalid argument was encountered.</source>
        <comment>61941</comment>
        <translation>Ein ungültiges Argument wurde gefunden.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <comment>61942</comment>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>The file %1 would exceed the largest file size allowed.</source>
        <comment>61933</comment>
        <translation>Die Datei %1 würde die größte zulässige Dateigröße überschreiten.</translation>
    </message>
    <message>
        <source>The file was made by a newer version of Velmaro, which this version cannot read.</source>
        <comment>61907</comment>
        <translation>Die Datei wurde von einer neueren Version von Velmaro erstellt; diese Version kann sie nicht lesen.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <comment>61934</comment>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>%1 belongs to another user: its owner could not be kept, so the file was not replaced.</source>
        <comment>61935</comment>
        <translation>%1 gehört einem anderen Benutzer: Der Eigentümer konnte nicht beibehalten werden, daher wurde die Datei nicht ersetzt.</translation>
    </message>
</context>
<context>
    <name>StringTable/preview</name>
    <message>
        <source>Options</source>
        <comment>37701</comment>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <comment>61505</comment>
        <translation>&amp;Eine Seite</translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <comment>61506</comment>
        <translation>&amp;Zwei Seiten</translation>
    </message>
    <message>
        <source>Page %1</source>
        <comment>61507</comment>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Pages %1-%2</source>
        <comment>61508</comment>
        <translation>Seiten %1-%2</translation>
    </message>
</context>
<context>
    <name>StringTable/printing</name>
    <message>
        <source>Could not start print job.</source>
        <comment>61702</comment>
        <translation>Der Druckauftrag konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Page %1 could not be printed. The print job was stopped.</source>
        <comment>38140</comment>
        <translation>Seite %1 konnte nicht gedruckt werden. Der Druckauftrag wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; does not exist. Nothing was printed.</source>
        <comment>38141</comment>
        <translation>Der Drucker „%1“ existiert nicht. Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>on %1</source>
        <comment>38142</comment>
        <translation>auf %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <comment>38143</comment>
        <translation>in %1</translation>
    </message>
</context>
<context>
    <name>StringTable/section</name>
    <message>
        <source>Some courses are not associated
with a note in measure %d
Please change instrument choice</source>
        <comment>37679</comment>
        <translation>Einige Chöre sind in Takt %d
keiner Note zugeordnet
Bitte wählen Sie ein anderes Instrument</translation>
    </message>
    <message>
        <source>Instrument Tuning</source>
        <comment>37680</comment>
        <translation>Stimmung des Instruments</translation>
    </message>
    <message>
        <source>Some of the transposed notes in measure %d are no longer
associated with a course of the current instrument.
They will not be written to the transposed staff</source>
        <comment>37681</comment>
        <translation>Einige transponierte Noten in Takt %d sind keinem
Chor des aktuellen Instruments mehr zugeordnet.
Sie werden nicht in das transponierte System geschrieben</translation>
    </message>
    <message>
        <source>Cannot split measure in staff %d, layer %d
because there is only one note</source>
        <comment>37735</comment>
        <translation>Takt in System %d, Stimme %d kann nicht geteilt werden,
weil er nur eine Note enthält</translation>
    </message>
    <message>
        <source>The instrument tuning sheet is not available.</source>
        <comment>61820</comment>
        <translation>Das Blatt „Stimmung des Instruments“ ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Some notes in measure %d would leave the staff when transposed.
The staff is not transposed.</source>
        <comment>61821</comment>
        <translation>Einige Noten in Takt %d würden beim Transponieren das System verlassen.
Das System wird nicht transponiert.</translation>
    </message>
</context>
<context>
    <name>StringTable/sectionoptions</name>
    <message>
        <source>Tablature &amp; Notation Styles</source>
        <comment>37694</comment>
        <translation>Tabulatur- &amp; Notationsstil</translation>
    </message>
    <message>
        <source>German Tablature</source>
        <comment>37702</comment>
        <translation>Deutsche Tabulatur</translation>
    </message>
    <message>
        <source>Section Options</source>
        <comment>37703</comment>
        <translation>Abschnittsoptionen</translation>
    </message>
    <message>
        <source>Rearrange</source>
        <comment>37704</comment>
        <translation>Neu anordnen</translation>
    </message>
    <message>
        <source>The title of the section, as it prints above its first system. Bold, italic, underline, colour and alignment are kept; the font is chosen on the Fonts page.</source>
        <comment>327881</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Der Titel des Abschnitts, wie er über dem ersten System gedruckt wird. Fett, kursiv, unterstrichen, Farbe und Ausrichtung bleiben erhalten; die Schrift wird auf der Seite „Schriften“ gewählt.</translation>
    </message>
    <message>
        <source>The composer&apos;s name or a third heading line, printed under the subtitle.</source>
        <comment>327882</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Der Name des Komponisten oder eine dritte Überschriftzeile, unter dem Untertitel gedruckt.</translation>
    </message>
    <message>
        <source>Writes French tablature letters in the spaces between the lines instead of on them.</source>
        <comment>327883</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Schreibt die Buchstaben der französischen Tabulatur in die Zwischenräume statt auf die Linien.</translation>
    </message>
    <message>
        <source>The subtitle of the section, printed under its title.</source>
        <comment>327948</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Der Untertitel des Abschnitts, unter seinem Titel gedruckt.</translation>
    </message>
    <message>
        <source>Added to the bar numbers: bar 1 prints as 1 plus this number.</source>
        <comment>327953</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Wird zu den Taktnummern addiert: Takt 1 wird als 1 plus diese Zahl gedruckt.</translation>
    </message>
    <message>
        <source>Numbers every bar whose number is a multiple of this one (0 to 255); 0 numbers none.</source>
        <comment>327954</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Nummeriert jeden Takt, dessen Nummer ein Vielfaches dieser Zahl ist (0 bis 255); bei 0 keinen.</translation>
    </message>
    <message>
        <source>Prints the titles of every section at the left margin.</source>
        <comment>327955</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Druckt die Titel aller Abschnitte am linken Rand.</translation>
    </message>
    <message>
        <source>Prints the titles of every section centred between the margins.</source>
        <comment>327956</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Druckt die Titel aller Abschnitte zwischen den Rändern zentriert.</translation>
    </message>
    <message>
        <source>Stretches the bars of every system to the right margin.</source>
        <comment>327974</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Dehnt die Takte jedes Systems bis zum rechten Rand.</translation>
    </message>
    <message>
        <source>Begins the section at the top of a new page.</source>
        <comment>327980</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Beginnt den Abschnitt oben auf einer neuen Seite.</translation>
    </message>
    <message>
        <source>Prints no page number on the page where the section begins.</source>
        <comment>327981</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Druckt keine Seitenzahl auf die Seite, auf der der Abschnitt beginnt.</translation>
    </message>
    <message>
        <source>Spaces the notes in proportion to their values.</source>
        <comment>328004</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Setzt die Noten im Verhältnis zu ihren Werten.</translation>
    </message>
    <message>
        <source>The number of lines of the tablature staff.</source>
        <comment>328005</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Die Anzahl der Linien des Tabulatursystems.</translation>
    </message>
    <message>
        <source>Prints fermatas over the rhythm signs instead of over the letters.</source>
        <comment>328006</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Druckt Fermaten über die Rhythmuszeichen statt über die Buchstaben.</translation>
    </message>
    <message>
        <source>Draws the tablature rhythm signs with the stems of the tablature font.</source>
        <comment>328036</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Zeichnet die Rhythmuszeichen der Tabulatur mit den Hälsen der Tabulaturschrift.</translation>
    </message>
    <message>
        <source>Chooses the staff whose values the page shows.</source>
        <comment>328039</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Wählt das System, dessen Werte die Seite zeigt.</translation>
    </message>
    <message>
        <source>Moves the first system of the section in from the left margin, in centimetres (0 to 5).</source>
        <comment>328040</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Rückt das erste System des Abschnitts vom linken Rand ein, in Zentimetern (0 bis 5).</translation>
    </message>
    <message>
        <source>Breaks the bar lines between the staves of a system.</source>
        <comment>328043</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Unterbricht die Taktstriche zwischen den Systemen einer Zeile.</translation>
    </message>
    <message>
        <source>Ends each line of staff notation with a direct, which shows the first note of the next line.</source>
        <comment>328044</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Beendet jede Notenzeile mit einem Kustos, der die erste Note der nächsten Zeile anzeigt.</translation>
    </message>
    <message>
        <source>The smallest space between two signs, in hundredths of a millimetre (10 to 1200).</source>
        <comment>328057</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Der kleinste Abstand zwischen zwei Zeichen, in Hundertstelmillimetern (10 bis 1200).</translation>
    </message>
    <message>
        <source>Draws the slurs of this staff thicker.</source>
        <comment>328100</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Zeichnet die Bögen dieses Systems dicker.</translation>
    </message>
    <message>
        <source>Chooses the layer whose stems the page shows.</source>
        <comment>328102</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Wählt die Stimme, deren Hälse die Seite zeigt.</translation>
    </message>
    <message>
        <source>The space of the double whole note against the smallest step (1 to 2).</source>
        <comment>328103</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Der Platz der Brevis im Verhältnis zum kleinsten Schritt (1 bis 2).</translation>
    </message>
    <message>
        <source>The space of the whole note against the smallest step (1 to 2).</source>
        <comment>328104</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Der Platz der ganzen Note im Verhältnis zum kleinsten Schritt (1 bis 2).</translation>
    </message>
    <message>
        <source>The space of the half note against the smallest step (1 to 2).</source>
        <comment>328105</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Der Platz der halben Note im Verhältnis zum kleinsten Schritt (1 bis 2).</translation>
    </message>
    <message>
        <source>The space of the quarter note against the smallest step (1 to 2).</source>
        <comment>328106</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Der Platz der Viertelnote im Verhältnis zum kleinsten Schritt (1 bis 2).</translation>
    </message>
    <message>
        <source>The space of the eighth note against the smallest step (1 to 2).</source>
        <comment>328107</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Der Platz der Achtelnote im Verhältnis zum kleinsten Schritt (1 bis 2).</translation>
    </message>
    <message>
        <source>The space of the sixteenth note against the smallest step (1 to 2).</source>
        <comment>328108</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Der Platz der Sechzehntelnote im Verhältnis zum kleinsten Schritt (1 bis 2).</translation>
    </message>
    <message>
        <source>The space of the thirty-second note against the smallest step (1 to 2).</source>
        <comment>328109</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Der Platz der Zweiunddreißigstelnote im Verhältnis zum kleinsten Schritt (1 bis 2).</translation>
    </message>
    <message>
        <source>The space of the four-whole-note value against the smallest step (0 to 2); 0 packs every value.</source>
        <comment>328111</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Der Platz der Longa im Verhältnis zum kleinsten Schritt (0 bis 2); bei 0 werden alle Werte gedrängt.</translation>
    </message>
    <message>
        <source>Fixes the stems only where another layer has notes at the same time.</source>
        <comment>328113</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Legt die Hälse nur dort fest, wo eine andere Stimme gleichzeitig Noten hat.</translation>
    </message>
    <message>
        <source>Draws every stem of this layer downwards.</source>
        <comment>328114</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Zeichnet alle Hälse dieser Stimme nach unten.</translation>
    </message>
    <message>
        <source>Draws every stem of this layer upwards.</source>
        <comment>328115</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Zeichnet alle Hälse dieser Stimme nach oben.</translation>
    </message>
    <message>
        <source>Gives every note the same space.</source>
        <comment>328117</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Gibt jeder Note denselben Platz.</translation>
    </message>
    <message>
        <source>Spaces the notes as modern engraving does: longer values get a little more room.</source>
        <comment>328118</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Setzt die Noten wie der moderne Notenstich: längere Werte bekommen etwas mehr Platz.</translation>
    </message>
    <message>
        <source>The first bar that carries a number.</source>
        <comment>328125</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Der erste Takt, der eine Nummer trägt.</translation>
    </message>
    <message>
        <source>Stretches the last bar of the section to the right margin.</source>
        <comment>328126</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Dehnt den letzten Takt des Abschnitts bis zum rechten Rand.</translation>
    </message>
    <message>
        <source>Numbers the first bar of every system.</source>
        <comment>328127</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Nummeriert den ersten Takt jeder Zeile.</translation>
    </message>
    <message>
        <source>Prints the numbers on the first staff of every group of staves.</source>
        <comment>328128</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Druckt die Nummern am ersten System jeder Systemgruppe.</translation>
    </message>
    <message>
        <source>Prints every bar number in a box.</source>
        <comment>328129</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Druckt jede Taktnummer in einem Kasten.</translation>
    </message>
    <message>
        <source>Prints the words of this staff above its notes.</source>
        <comment>328150</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Druckt den Text dieses Systems über seine Noten.</translation>
    </message>
    <message>
        <source>The height of the lines of first and second endings (1 to 20).</source>
        <comment>328154</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Die Höhe der Linien der ersten und zweiten Klammer (1 bis 20).</translation>
    </message>
    <message>
        <source>Places this many bars on every system (0 to 32); 0 lets the systems take as many as fit.</source>
        <comment>328186</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Setzt so viele Takte in jede Zeile (0 bis 32); bei 0 nimmt jede Zeile so viele auf, wie passen.</translation>
    </message>
    <message>
        <source>Chooses the form of German tablature.</source>
        <comment>328188</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Wählt die Form der deutschen Tabulatur.</translation>
    </message>
    <message>
        <source>Chooses how the tablature is written: Italian, French, Spanish or guitar, Neapolitan, or German.</source>
        <comment>328189</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Wählt, wie die Tabulatur geschrieben wird: italienisch, französisch, spanisch oder für Gitarre, neapolitanisch oder deutsch.</translation>
    </message>
    <message>
        <source>Makes this staff a continuo staff with figures under its bass.</source>
        <comment>328191</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Macht dieses System zu einem Generalbasssystem mit Ziffern unter dem Bass.</translation>
    </message>
    <message>
        <source>Prints the tempo markings of the bars.</source>
        <comment>328223</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Druckt die Tempoangaben der Takte.</translation>
    </message>
    <message>
        <source>Chooses the shape of the tablature rhythm signs: flags or notes.</source>
        <comment>328271</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Wählt die Form der Rhythmuszeichen der Tabulatur: Fähnchen oder Noten.</translation>
    </message>
    <message>
        <source>Chooses the note heads of staff notation: lozenges or ovals.</source>
        <comment>328272</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Wählt die Notenköpfe der Mensuralnotation: Rauten oder Ovale.</translation>
    </message>
    <message>
        <source>Deletes the displacements of the notes in the chords of the section when the options are applied.</source>
        <comment>328278</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Löscht beim Anwenden der Optionen die Verschiebungen der Noten in den Akkorden des Abschnitts.</translation>
    </message>
    <message>
        <source>Chooses whether a rhythm sign with one flag stands for a quarter note or for a half note.</source>
        <comment>328682</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Wählt, ob ein Rhythmuszeichen mit einem Fähnchen für eine Viertelnote oder für eine halbe Note steht.</translation>
    </message>
    <message>
        <source>Applies the values of this page to every section of the document.</source>
        <comment>328714</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Wendet die Werte dieser Seite auf jeden Abschnitt des Dokuments an.</translation>
    </message>
    <message>
        <source>The space between this staff and the next one, in centimetres (0 to 10).</source>
        <comment>328717</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Der Abstand zwischen diesem System und dem nächsten, in Zentimetern (0 bis 10).</translation>
    </message>
    <message>
        <source>The thickness of slurs and forks (0 to 4).</source>
        <comment>328759</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Die Dicke von Bögen und Gabeln (0 bis 4).</translation>
    </message>
    <message>
        <source>Lists no entry for this section in the table of contents.</source>
        <comment>328767</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Nimmt diesen Abschnitt nicht in das Inhaltsverzeichnis auf.</translation>
    </message>
    <message>
        <source>Enter a number between 1 and 2, or 0 as the factor of 4 to pack the notes.</source>
        <comment>38740</comment>
        <extracomment>A scaling factor of the Note Spacing page typed below 1 while the notes are not packed</extracomment>
        <translation>Geben Sie eine Zahl zwischen 1 und 2 ein, oder 0 als Faktor von 4, um die Noten gedrängt zu setzen.</translation>
    </message>
</context>
<context>
    <name>StringTable/tabdrawing</name>
    <message>
        <source>Position higher than 12th fret
cannot be converted in Neapolitan tablature at measure #%d</source>
        <comment>37643</comment>
        <translation type="vanished">Lagen über dem 12. Bund können in Takt %d
nicht in neapolitanische Tabulatur umgewandelt werden</translation>
    </message>
    <message>
        <source>Position higher than 12th fret
cannot be converted in German tablature at measure #%d</source>
        <comment>37644</comment>
        <translation type="vanished">Lagen über dem 12. Bund können in Takt %d
nicht in deutsche Tabulatur umgewandelt werden</translation>
    </message>
    <message>
        <source>Stopped basses lower than 8th course
cannot be converted in Italian tablature at measure #%d</source>
        <comment>37645</comment>
        <translation type="vanished">Gegriffene Bässe unter dem 8. Chor können in Takt %d
nicht in italienische Tabulatur umgewandelt werden</translation>
    </message>
    <message>
        <source>Basses lower than 14th course cannot be converted
in French tablature at measure #%d</source>
        <comment>37646</comment>
        <translation type="vanished">Bässe unter dem 14. Chor können in Takt %d
nicht in französische Tabulatur umgewandelt werden</translation>
    </message>
    <message>
        <source>Bass courses below the 6th course
cannot be shown in Neapolitan tablature at measure #%d</source>
        <comment>61810</comment>
        <translation type="vanished">Basschöre unter dem 6. Chor können in Takt %d
nicht in neapolitanischer Tabulatur dargestellt werden</translation>
    </message>
    <message>
        <source>Bass courses below the 6th course
cannot be shown in German tablature at measure #%d</source>
        <comment>61811</comment>
        <translation type="vanished">Basschöre unter dem 6. Chor können in Takt %d
nicht in deutscher Tabulatur dargestellt werden</translation>
    </message>
    <message>
        <source>Bass courses below the 6th course
cannot be shown in Neapolitan tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>61810</comment>
        <translation>Basschöre unter dem 6. Chor können in Takt %1
nicht in neapolitanischer Tabulatur dargestellt werden
Takte mit ausgelassenen Noten: %2</translation>
    </message>
    <message>
        <source>Bass courses below the 6th course
cannot be shown in German tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>61811</comment>
        <translation>Basschöre unter dem 6. Chor können in Takt %1
nicht in deutscher Tabulatur dargestellt werden
Takte mit ausgelassenen Noten: %2</translation>
    </message>
    <message>
        <source>Position higher than 12th fret
cannot be converted in Neapolitan tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>37643</comment>
        <translation>Lagen über dem 12. Bund können in Takt %1
nicht in neapolitanische Tabulatur umgewandelt werden
Takte mit ausgelassenen Noten: %2</translation>
    </message>
    <message>
        <source>Position higher than 12th fret
cannot be converted in German tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>37644</comment>
        <translation>Lagen über dem 12. Bund können in Takt %1
nicht in deutsche Tabulatur umgewandelt werden
Takte mit ausgelassenen Noten: %2</translation>
    </message>
    <message>
        <source>Stopped basses lower than 8th course
cannot be converted in Italian tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>37645</comment>
        <translation>Gegriffene Bässe unter dem 8. Chor können in Takt %1
nicht in italienische Tabulatur umgewandelt werden
Takte mit ausgelassenen Noten: %2</translation>
    </message>
    <message>
        <source>Basses lower than 14th course cannot be converted
in French tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>37646</comment>
        <translation>Bässe unter dem 14. Chor können in Takt %1
nicht in französische Tabulatur umgewandelt werden
Takte mit ausgelassenen Noten: %2</translation>
    </message>
    <message>
        <source>Stopped basses lower than 8th course
cannot be converted in Spanish tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>61812</comment>
        <translation>Gegriffene Bässe unter dem 8. Chor können in Takt %1
nicht in spanische Tabulatur umgewandelt werden
Takte mit ausgelassenen Noten: %2</translation>
    </message>
    <message>
        <source>A second bass struck with another
cannot be shown in Italian tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>61813</comment>
        <translation>Ein zweiter, mit einem anderen angeschlagener Bass
kann in Takt %1 nicht in italienischer Tabulatur dargestellt werden
Takte mit ausgelassenen Noten: %2</translation>
    </message>
    <message>
        <source>A second bass struck with another
cannot be shown in Spanish tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>61814</comment>
        <translation>Ein zweiter, mit einem anderen angeschlagener Bass
kann in Takt %1 nicht in spanischer Tabulatur dargestellt werden
Takte mit ausgelassenen Noten: %2</translation>
    </message>
    <message>
        <source>Bass courses below the 6th course
cannot be shown on French staves of five or four lines at measure #%1
Measures with notes left out: %2</source>
        <comment>61815</comment>
        <translation>Basschöre unter dem 6. Chor können in Takt %1
nicht auf französischen Systemen mit fünf oder vier Linien dargestellt werden
Takte mit ausgelassenen Noten: %2</translation>
    </message>
    <message>
        <source>Bass courses below the 6th course
cannot be shown on Italian staves of five or four lines at measure #%1
Measures with notes left out: %2</source>
        <comment>61816</comment>
        <translation>Basschöre unter dem 6. Chor können in Takt %1
nicht auf italienischen Systemen mit fünf oder vier Linien dargestellt werden
Takte mit ausgelassenen Noten: %2</translation>
    </message>
    <message>
        <source>Notes on the 6th course
cannot be shown on Italian staves of four lines at measure #%1
Measures with notes left out: %2</source>
        <comment>61817</comment>
        <translation>Noten auf dem 6. Chor können in Takt %1
nicht auf italienischen Systemen mit vier Linien dargestellt werden
Takte mit ausgelassenen Noten: %2</translation>
    </message>
</context>
<context>
    <name>StringTable/texteditor</name>
    <message>
        <source>This is not a valid number.</source>
        <comment>37686</comment>
        <translation>Das ist keine gültige Zahl.</translation>
    </message>
    <message>
        <source>The number must be between 1 and 1638.</source>
        <comment>37687</comment>
        <translation>Die Zahl muss zwischen 1 und 1638 liegen.</translation>
    </message>
    <message>
        <source> - Preface</source>
        <comment>37695</comment>
        <translation> – Vorwort</translation>
    </message>
    <message>
        <source> - Postscript</source>
        <comment>37696</comment>
        <translation> – Nachwort</translation>
    </message>
    <message>
        <source> - Table of Contents</source>
        <comment>37697</comment>
        <translation> – Inhaltsverzeichnis</translation>
    </message>
    <message>
        <source> - Text at beginning</source>
        <comment>37698</comment>
        <translation> – Text am Anfang</translation>
    </message>
    <message>
        <source> - Text at end</source>
        <comment>37699</comment>
        <translation> – Text am Ende</translation>
    </message>
    <message>
        <source> - Cover page</source>
        <comment>37700</comment>
        <translation> – Titelseite</translation>
    </message>
    <message>
        <source>Rich Text (RTF)
text with font and paragraph formatting</source>
        <comment>61590</comment>
        <translation>Rich Text (RTF)
Text mit Schrift- und Absatzformatierung</translation>
    </message>
    <message>
        <source>Unformatted Text
text without any formatting</source>
        <comment>61591</comment>
        <translation>Unformatierter Text
Text ohne jede Formatierung</translation>
    </message>
    <message>
        <source>Command failed.</source>
        <comment>61705</comment>
        <translation>Befehl fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Failed to create object.</source>
        <comment>61839</comment>
        <translation>Das Objekt konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Picture
the picture, embedded in the text</source>
        <comment>38320</comment>
        <translation>Bild
das Bild, in den Text eingebettet</translation>
    </message>
    <message>
        <source>Change the current selection font
Change Font</source>
        <comment>165</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Schrift der Auswahl ändern
Schrift ändern</translation>
    </message>
    <message>
        <source>Change the current selection font size
Font Size</source>
        <comment>166</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Schriftgröße der Auswahl ändern
Schriftgröße</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <comment>32780</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Letzte Aktion rückgängig machen
Rückgängig</translation>
    </message>
    <message>
        <source>Set the current selection to bold
Bold</source>
        <comment>32799</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Auswahl fett formatieren
Fett</translation>
    </message>
    <message>
        <source>Set the current selection to italic
Italic</source>
        <comment>32905</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Auswahl kursiv formatieren
Kursiv</translation>
    </message>
    <message>
        <source>Underline the selection with a simple line
Simple underline</source>
        <comment>33011</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Auswahl mit einfacher Linie unterstreichen
Einfach unterstrichen</translation>
    </message>
    <message>
        <source>Underline the selection with a dotted line
Dotted underline</source>
        <comment>33012</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Auswahl mit gepunkteter Linie unterstreichen
Gepunktet unterstrichen</translation>
    </message>
    <message>
        <source>Underline the selection with a dashed line
Dashed underline</source>
        <comment>33013</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Auswahl mit gestrichelter Linie unterstreichen
Gestrichelt unterstrichen</translation>
    </message>
    <message>
        <source>Underline the selection with a dash-dot line
Dash-dot underline</source>
        <comment>33014</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Auswahl mit Strich-Punkt-Linie unterstreichen
Strich-Punkt unterstrichen</translation>
    </message>
    <message>
        <source>Underline the selection with a dash-dot-dot line
Dash-dot-dot underline</source>
        <comment>33015</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Auswahl mit Strich-Punkt-Punkt-Linie unterstreichen
Strich-Punkt-Punkt unterstrichen</translation>
    </message>
    <message>
        <source>Underline the selection with a wave line
Wave underline</source>
        <comment>33016</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Auswahl mit Wellenlinie unterstreichen
Wellenlinie</translation>
    </message>
    <message>
        <source>Underline the selection with a thick line
Thick underline</source>
        <comment>33017</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Auswahl mit dicker Linie unterstreichen
Dick unterstrichen</translation>
    </message>
    <message>
        <source>The current selection as superscript
Superscript</source>
        <comment>33036</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Auswahl hochstellen
Hochgestellt</translation>
    </message>
    <message>
        <source>The current selection as subscript
Subscript</source>
        <comment>33037</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Auswahl tiefstellen
Tiefgestellt</translation>
    </message>
    <message>
        <source>Change the current selection character color
Character color</source>
        <comment>32906</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Zeichenfarbe der Auswahl ändern
Zeichenfarbe</translation>
    </message>
    <message>
        <source>Change the current selection background color
Background color</source>
        <comment>33043</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Hintergrundfarbe der Auswahl ändern
Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Align paragraph to left margin
Left align</source>
        <comment>32909</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Absatz am linken Rand ausrichten
Linksbündig</translation>
    </message>
    <message>
        <source>Align paragraph to right margin
Right align</source>
        <comment>32911</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Absatz am rechten Rand ausrichten
Rechtsbündig</translation>
    </message>
    <message>
        <source>Center the current paragraph in the page
Center paragraph</source>
        <comment>32910</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Aktuellen Absatz auf der Seite zentrieren
Zentriert</translation>
    </message>
    <message>
        <source>Full justify paragraph
Justify</source>
        <comment>32912</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Absatz im Blocksatz ausrichten
Blocksatz</translation>
    </message>
    <message>
        <source>Single line spacing
Single line spacing</source>
        <comment>33039</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Einfacher Zeilenabstand
Einfacher Zeilenabstand</translation>
    </message>
    <message>
        <source>One and half line spacing
1.5 line spacing</source>
        <comment>33040</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Anderthalbfacher Zeilenabstand
Zeilenabstand 1,5</translation>
    </message>
    <message>
        <source>Double line spacing
Double line spacing</source>
        <comment>33041</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Doppelter Zeilenabstand
Doppelter Zeilenabstand</translation>
    </message>
    <message>
        <source>Marks every paragraph with a dot
Dotted list</source>
        <comment>33020</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Kennzeichnet jeden Absatz mit einem Punkt
Aufzählung</translation>
    </message>
    <message>
        <source>Marks every paragraph with a progressive number
Numbered list</source>
        <comment>33021</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Kennzeichnet jeden Absatz mit einer fortlaufenden Zahl
Nummerierte Liste</translation>
    </message>
    <message>
        <source>Marks every paragraph with a progressive lowercase letter
Alphabetic list</source>
        <comment>33022</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Kennzeichnet jeden Absatz mit einem fortlaufenden Kleinbuchstaben
Alphabetische Liste</translation>
    </message>
    <message>
        <source>Marks every paragraph with a progressive uppercase letter
Alphabetic list</source>
        <comment>33023</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Kennzeichnet jeden Absatz mit einem fortlaufenden Großbuchstaben
Alphabetische Liste</translation>
    </message>
    <message>
        <source>Marks every paragraph with a progressive lowercase numeral
Numeral list</source>
        <comment>33024</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Kennzeichnet jeden Absatz mit einer fortlaufenden kleinen römischen Zahl
Römische Liste</translation>
    </message>
    <message>
        <source>Marks every paragraph with a progressive uppercase numeral
Numeral list</source>
        <comment>33025</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Kennzeichnet jeden Absatz mit einer fortlaufenden großen römischen Zahl
Römische Liste</translation>
    </message>
    <message>
        <source>Number, letters and numerals have right parenthesis
Right parenthesis</source>
        <comment>33027</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Zahlen, Buchstaben und römische Zahlen mit schließender Klammer
Schließende Klammer</translation>
    </message>
    <message>
        <source>Number, letters and numerals are enclosed in parenthesis
Enclose in parenthesis</source>
        <comment>33028</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Zahlen, Buchstaben und römische Zahlen in Klammern
In Klammern</translation>
    </message>
    <message>
        <source>Number, letters and numerals have a dot to the right
Right dots</source>
        <comment>33029</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Zahlen, Buchstaben und römische Zahlen mit Punkt dahinter
Punkt dahinter</translation>
    </message>
    <message>
        <source>Number, letters and numerals have no parenthesis nor dots
Plain numeral</source>
        <comment>33030</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Zahlen, Buchstaben und römische Zahlen ohne Klammer und Punkt
Nur Zahl</translation>
    </message>
    <message>
        <source>No numbers or letter
No numbers</source>
        <comment>33031</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Keine Zahlen oder Buchstaben
Keine Nummerierung</translation>
    </message>
    <message>
        <source>Paste from the clipboard and embed objects
Special Paste</source>
        <comment>32829</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Aus der Zwischenablage einfügen und Objekte einbetten
Inhalte einfügen</translation>
    </message>
    <message>
        <source>&quot;</source>
        <comment>167</comment>
        <extracomment>The ruler&apos;s units</extracomment>
        <translation>&quot;</translation>
    </message>
    <message>
        <source>in</source>
        <comment>170</comment>
        <extracomment>The ruler&apos;s units</extracomment>
        <translation>in</translation>
    </message>
    <message>
        <source>inch</source>
        <comment>171</comment>
        <extracomment>The ruler&apos;s units</extracomment>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>inches</source>
        <comment>172</comment>
        <extracomment>The ruler&apos;s units</extracomment>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>cm</source>
        <comment>173</comment>
        <extracomment>The ruler&apos;s units</extracomment>
        <translation>cm</translation>
    </message>
    <message>
        <source>pt</source>
        <comment>174</comment>
        <extracomment>The ruler&apos;s units</extracomment>
        <translation>pt</translation>
    </message>
    <message>
        <source>pi</source>
        <comment>175</comment>
        <extracomment>The ruler&apos;s units</extracomment>
        <translation>pi</translation>
    </message>
    <message>
        <source>Adds an empty chapter after the one shown and shows it.</source>
        <comment>328745</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Fügt nach dem angezeigten Kapitel ein leeres Kapitel ein und zeigt es an.</translation>
    </message>
    <message>
        <source>Deletes the chapter shown, its text and its pictures; the next chapter is shown.</source>
        <comment>328748</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Löscht das angezeigte Kapitel mit Text und Bildern; das nächste Kapitel wird angezeigt.</translation>
    </message>
    <message>
        <source>Shows the chapter before this one, keeping what you wrote here.</source>
        <comment>328746</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Zeigt das vorherige Kapitel; was Sie hier geschrieben haben, bleibt erhalten.</translation>
    </message>
    <message>
        <source>Shows the chapter after this one, keeping what you wrote here.</source>
        <comment>328747</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Zeigt das nächste Kapitel; was Sie hier geschrieben haben, bleibt erhalten.</translation>
    </message>
    <message>
        <source>Prints a table of contents with the header written above; when cleared there is none, and the header is left empty.</source>
        <comment>328686</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Druckt ein Inhaltsverzeichnis mit der oben geschriebenen Überschrift; ohne Häkchen gibt es keines, und die Überschrift bleibt leer.</translation>
    </message>
    <message>
        <source>The size of the entries of the table of contents, in points (8 to 22).</source>
        <comment>328692</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Die Größe der Einträge des Inhaltsverzeichnisses, in Punkt (8 bis 22).</translation>
    </message>
    <message>
        <source>Leaves a blank page after the table of contents.</source>
        <comment>328712</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Lässt nach dem Inhaltsverzeichnis eine Seite leer.</translation>
    </message>
    <message>
        <source>Joins each entry to its page number with a dotted line.</source>
        <comment>328715</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Verbindet jeden Eintrag mit seiner Seitenzahl durch eine gepunktete Linie.</translation>
    </message>
    <message>
        <source>Joins each entry to its page number with a solid line.</source>
        <comment>328716</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Verbindet jeden Eintrag mit seiner Seitenzahl durch eine durchgezogene Linie.</translation>
    </message>
    <message>
        <source>Numbers the entries of the table of contents.</source>
        <comment>328697</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Nummeriert die Einträge des Inhaltsverzeichnisses.</translation>
    </message>
    <message>
        <source>Prints the table of contents in two columns.</source>
        <comment>328690</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Druckt das Inhaltsverzeichnis in zwei Spalten.</translation>
    </message>
    <message>
        <source>Lists each section&apos;s subtitle under its title.</source>
        <comment>328689</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Führt den Untertitel jedes Abschnitts unter seinem Titel auf.</translation>
    </message>
    <message>
        <source>Prints the table of contents at the end of the document instead of after the preface.</source>
        <comment>328696</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Druckt das Inhaltsverzeichnis am Ende des Dokuments statt nach dem Vorwort.</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s contents in a form chosen from a list
Paste Special</source>
        <comment>57639</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Den Inhalt der Zwischenablage in einem aus einer Liste gewählten Format einfügen
Inhalte einfügen</translation>
    </message>
    <message>
        <source>Insert a picture from a file into the text
Insert Object</source>
        <comment>57856</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Ein Bild aus einer Datei in den Text einfügen
Objekt einfügen</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; is not installed.</source>
        <comment>38321</comment>
        <translation>Die Schrift „%1“ ist nicht installiert.</translation>
    </message>
    <message>
        <source>The linked file %1 cannot be found. The picture stays as it was last read from it.</source>
        <comment>38322</comment>
        <translation>Die verknüpfte Datei %1 wurde nicht gefunden. Das Bild bleibt so, wie es zuletzt aus ihr gelesen wurde.</translation>
    </message>
    <message>
        <source>The picture cannot be opened for editing.</source>
        <comment>38323</comment>
        <translation>Das Bild kann nicht zur Bearbeitung geöffnet werden.</translation>
    </message>
    <message>
        <source>SVG Drawing
the drawing, embedded in the text as a picture</source>
        <comment>38324</comment>
        <translation>SVG-Zeichnung
die Zeichnung, als Bild in den Text eingebettet</translation>
    </message>
    <message>
        <source>PDF Document
the document&apos;s first page, embedded in the text as a picture</source>
        <comment>38325</comment>
        <translation>PDF-Dokument
die erste Seite des Dokuments, als Bild in den Text eingebettet</translation>
    </message>
</context>
<context>
    <name>StringTable/tunings</name>
    <message>
        <source>Renaissance 6 courses</source>
        <comment>37711</comment>
        <translation>Renaissancelaute, 6 Chöre</translation>
    </message>
    <message>
        <source>Renaissance 7 courses</source>
        <comment>37712</comment>
        <translation>Renaissancelaute, 7 Chöre</translation>
    </message>
    <message>
        <source>Renaissance 8 courses</source>
        <comment>37713</comment>
        <translation>Renaissancelaute, 8 Chöre</translation>
    </message>
    <message>
        <source>Archlute</source>
        <comment>37715</comment>
        <translation>Erzlaute</translation>
    </message>
    <message>
        <source>Baroque guitar</source>
        <comment>37718</comment>
        <translation>Barockgitarre</translation>
    </message>
    <message>
        <source>Classical guitar</source>
        <comment>37719</comment>
        <translation>Klassische Gitarre</translation>
    </message>
    <message>
        <source>Custom tuning</source>
        <comment>37720</comment>
        <translation>Eigene Stimmung</translation>
    </message>
    <message>
        <source>Renaissance guitar (temple viejo)</source>
        <comment>37726</comment>
        <translation>Renaissancegitarre (temple viejo)</translation>
    </message>
    <message>
        <source>Renaissance guitar (temple nuevo)</source>
        <comment>37727</comment>
        <translation>Renaissancegitarre (temple nuevo)</translation>
    </message>
    <message>
        <source>Cittern 4c (Italian tuning)</source>
        <comment>37728</comment>
        <translation>Cister, 4 Chöre (italienische Stimmung)</translation>
    </message>
    <message>
        <source>Cittern 4c (French tuning)</source>
        <comment>37729</comment>
        <translation>Cister, 4 Chöre (französische Stimmung)</translation>
    </message>
    <message>
        <source>Cittern 6c (Dorastino)</source>
        <comment>37730</comment>
        <translation>Cister, 6 Chöre (Dorastino)</translation>
    </message>
    <message>
        <source>Cittern 6c (Talmer)</source>
        <comment>37731</comment>
        <translation>Cister, 6 Chöre (Talmer)</translation>
    </message>
    <message>
        <source>Cittern 6c (Hostov)</source>
        <comment>37732</comment>
        <translation>Cister, 6 Chöre (Hostov)</translation>
    </message>
    <message>
        <source>Cittern 6c (Quilbertus)</source>
        <comment>37733</comment>
        <translation>Cister, 6 Chöre (Quilbertus)</translation>
    </message>
    <message>
        <source>The first course of the renaissance lute or chitarrone chosen: the whole tuning moves with it.</source>
        <comment>327996</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Der erste Chor der gewählten Renaissancelaute oder des Chitarrone: Die ganze Stimmung verschiebt sich mit ihm.</translation>
    </message>
    <message>
        <source>The tunings to choose from: the built-in ones, your own (in italics) and the staff&apos;s custom tuning.</source>
        <comment>328743</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Die wählbaren Stimmungen: die eingebauten, Ihre eigenen (kursiv) und die eigene Stimmung des Systems.</translation>
    </message>
    <message>
        <source>Writes the staff&apos;s tuning course by course, and can keep it under a name among your own tunings.</source>
        <comment>327995</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Legt die Stimmung des Systems Chor für Chor fest und kann sie unter einem Namen bei Ihren eigenen Stimmungen speichern.</translation>
    </message>
    <message>
        <source>Re-fits the staff&apos;s notes to the new tuning so that they sound as before.</source>
        <comment>328239</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Passt die Noten des Systems an die neue Stimmung an, sodass sie wie zuvor klingen.</translation>
    </message>
    <message>
        <source>Moves the staff&apos;s notes with the first course, so that the tablature keeps its shapes.</source>
        <comment>328240</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Verschiebt die Noten des Systems mit dem ersten Chor, sodass die Tabulatur ihre Griffbilder behält.</translation>
    </message>
    <message>
        <source>Tick when course 1 has an octave string.</source>
        <comment>328254</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Ankreuzen, wenn Chor 1 eine Oktavsaite hat.</translation>
    </message>
    <message>
        <source>Tick when course 2 has an octave string.</source>
        <comment>328255</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Ankreuzen, wenn Chor 2 eine Oktavsaite hat.</translation>
    </message>
    <message>
        <source>Tick when course 3 has an octave string.</source>
        <comment>328256</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Ankreuzen, wenn Chor 3 eine Oktavsaite hat.</translation>
    </message>
    <message>
        <source>Tick when course 4 has an octave string.</source>
        <comment>328257</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Ankreuzen, wenn Chor 4 eine Oktavsaite hat.</translation>
    </message>
    <message>
        <source>Tick when course 5 has an octave string.</source>
        <comment>328258</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Ankreuzen, wenn Chor 5 eine Oktavsaite hat.</translation>
    </message>
    <message>
        <source>Tick when course 6 has an octave string.</source>
        <comment>328259</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Ankreuzen, wenn Chor 6 eine Oktavsaite hat.</translation>
    </message>
    <message>
        <source>Tick when course 7 has an octave string.</source>
        <comment>328260</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Ankreuzen, wenn Chor 7 eine Oktavsaite hat.</translation>
    </message>
    <message>
        <source>Tick when course 8 has an octave string.</source>
        <comment>328261</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Ankreuzen, wenn Chor 8 eine Oktavsaite hat.</translation>
    </message>
    <message>
        <source>Tick when course 9 has an octave string.</source>
        <comment>328262</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Ankreuzen, wenn Chor 9 eine Oktavsaite hat.</translation>
    </message>
    <message>
        <source>Tick when course 10 has an octave string.</source>
        <comment>328263</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Ankreuzen, wenn Chor 10 eine Oktavsaite hat.</translation>
    </message>
    <message>
        <source>Tick when course 11 has an octave string.</source>
        <comment>328264</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Ankreuzen, wenn Chor 11 eine Oktavsaite hat.</translation>
    </message>
    <message>
        <source>Tick when course 12 has an octave string.</source>
        <comment>328265</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Ankreuzen, wenn Chor 12 eine Oktavsaite hat.</translation>
    </message>
    <message>
        <source>Tick when course 13 has an octave string.</source>
        <comment>328266</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Ankreuzen, wenn Chor 13 eine Oktavsaite hat.</translation>
    </message>
    <message>
        <source>Tick when course 14 has an octave string.</source>
        <comment>328267</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Ankreuzen, wenn Chor 14 eine Oktavsaite hat.</translation>
    </message>
    <message>
        <source>Tick when course 15 has an octave string.</source>
        <comment>328268</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Ankreuzen, wenn Chor 15 eine Oktavsaite hat.</translation>
    </message>
    <message>
        <source>Tick when course 16 has an octave string.</source>
        <comment>328269</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Ankreuzen, wenn Chor 16 eine Oktavsaite hat.</translation>
    </message>
    <message>
        <source>The pitch of course 1: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328162</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Die Tonhöhe von Chor 1: ein Notenname in englischer Schreibweise (C, C#, D ... B) und seine Oktave, 0 bis 9 oder : für 10, etwa G5; leer, wenn das Instrument diesen Chor nicht hat.</translation>
    </message>
    <message>
        <source>The pitch of course 2: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328163</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Die Tonhöhe von Chor 2: ein Notenname in englischer Schreibweise (C, C#, D ... B) und seine Oktave, 0 bis 9 oder : für 10, etwa G5; leer, wenn das Instrument diesen Chor nicht hat.</translation>
    </message>
    <message>
        <source>The pitch of course 3: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328164</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Die Tonhöhe von Chor 3: ein Notenname in englischer Schreibweise (C, C#, D ... B) und seine Oktave, 0 bis 9 oder : für 10, etwa G5; leer, wenn das Instrument diesen Chor nicht hat.</translation>
    </message>
    <message>
        <source>The pitch of course 4: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328165</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Die Tonhöhe von Chor 4: ein Notenname in englischer Schreibweise (C, C#, D ... B) und seine Oktave, 0 bis 9 oder : für 10, etwa G5; leer, wenn das Instrument diesen Chor nicht hat.</translation>
    </message>
    <message>
        <source>The pitch of course 5: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328166</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Die Tonhöhe von Chor 5: ein Notenname in englischer Schreibweise (C, C#, D ... B) und seine Oktave, 0 bis 9 oder : für 10, etwa G5; leer, wenn das Instrument diesen Chor nicht hat.</translation>
    </message>
    <message>
        <source>The pitch of course 6: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328167</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Die Tonhöhe von Chor 6: ein Notenname in englischer Schreibweise (C, C#, D ... B) und seine Oktave, 0 bis 9 oder : für 10, etwa G5; leer, wenn das Instrument diesen Chor nicht hat.</translation>
    </message>
    <message>
        <source>The pitch of course 7: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328168</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Die Tonhöhe von Chor 7: ein Notenname in englischer Schreibweise (C, C#, D ... B) und seine Oktave, 0 bis 9 oder : für 10, etwa G5; leer, wenn das Instrument diesen Chor nicht hat.</translation>
    </message>
    <message>
        <source>The pitch of course 8: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328169</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Die Tonhöhe von Chor 8: ein Notenname in englischer Schreibweise (C, C#, D ... B) und seine Oktave, 0 bis 9 oder : für 10, etwa G5; leer, wenn das Instrument diesen Chor nicht hat.</translation>
    </message>
    <message>
        <source>The pitch of course 9: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328170</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Die Tonhöhe von Chor 9: ein Notenname in englischer Schreibweise (C, C#, D ... B) und seine Oktave, 0 bis 9 oder : für 10, etwa G5; leer, wenn das Instrument diesen Chor nicht hat.</translation>
    </message>
    <message>
        <source>The pitch of course 10: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328171</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Die Tonhöhe von Chor 10: ein Notenname in englischer Schreibweise (C, C#, D ... B) und seine Oktave, 0 bis 9 oder : für 10, etwa G5; leer, wenn das Instrument diesen Chor nicht hat.</translation>
    </message>
    <message>
        <source>The pitch of course 11: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328172</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Die Tonhöhe von Chor 11: ein Notenname in englischer Schreibweise (C, C#, D ... B) und seine Oktave, 0 bis 9 oder : für 10, etwa G5; leer, wenn das Instrument diesen Chor nicht hat.</translation>
    </message>
    <message>
        <source>The pitch of course 12: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328173</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Die Tonhöhe von Chor 12: ein Notenname in englischer Schreibweise (C, C#, D ... B) und seine Oktave, 0 bis 9 oder : für 10, etwa G5; leer, wenn das Instrument diesen Chor nicht hat.</translation>
    </message>
    <message>
        <source>The pitch of course 13: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328174</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Die Tonhöhe von Chor 13: ein Notenname in englischer Schreibweise (C, C#, D ... B) und seine Oktave, 0 bis 9 oder : für 10, etwa G5; leer, wenn das Instrument diesen Chor nicht hat.</translation>
    </message>
    <message>
        <source>The pitch of course 14: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328175</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Die Tonhöhe von Chor 14: ein Notenname in englischer Schreibweise (C, C#, D ... B) und seine Oktave, 0 bis 9 oder : für 10, etwa G5; leer, wenn das Instrument diesen Chor nicht hat.</translation>
    </message>
    <message>
        <source>The pitch of course 15: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328176</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Die Tonhöhe von Chor 15: ein Notenname in englischer Schreibweise (C, C#, D ... B) und seine Oktave, 0 bis 9 oder : für 10, etwa G5; leer, wenn das Instrument diesen Chor nicht hat.</translation>
    </message>
    <message>
        <source>The pitch of course 16: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328177</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Die Tonhöhe von Chor 16: ein Notenname in englischer Schreibweise (C, C#, D ... B) und seine Oktave, 0 bis 9 oder : für 10, etwa G5; leer, wenn das Instrument diesen Chor nicht hat.</translation>
    </message>
    <message>
        <source>Keeps the tuning among your own under the name given, in place of one of the same name, and closes the dialog.</source>
        <comment>360461</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Speichert die Stimmung unter dem angegebenen Namen bei Ihren eigenen, anstelle einer gleichnamigen, und schließt den Dialog.</translation>
    </message>
</context>
<context>
    <name>StringTable/view</name>
    <message>
        <source>Section %d</source>
        <comment>37663</comment>
        <translation>Abschnitt %d</translation>
    </message>
    <message>
        <source>Layer %d</source>
        <comment>37664</comment>
        <translation>Stimme %d</translation>
    </message>
    <message>
        <source>Staff %d</source>
        <comment>37665</comment>
        <translation>System %d</translation>
    </message>
    <message>
        <source>Staff %d, Layer %d</source>
        <comment>37666</comment>
        <translation>System %d, Stimme %d</translation>
    </message>
    <message>
        <source>Untitled</source>
        <comment>37688</comment>
        <translation>Ohne Titel</translation>
    </message>
    <message>
        <source>Measure Attributes</source>
        <comment>37689</comment>
        <translation>Taktattribute</translation>
    </message>
    <message>
        <source>Note Attributes</source>
        <comment>37690</comment>
        <translation>Notenattribute</translation>
    </message>
    <message>
        <source>Insufficient memory for undo.
Continue?</source>
        <comment>1024</comment>
        <translation>Nicht genügend Speicher für Rückgängig.
Fortfahren?</translation>
    </message>
    <message>
        <source>short</source>
        <comment>37641</comment>
        <translation>kurz</translation>
    </message>
    <message>
        <source>long</source>
        <comment>37642</comment>
        <translation>lang</translation>
    </message>
    <message>
        <source>No rhythmic symbols for the first
chord of tablature staff #%d
Fix as soon as possible</source>
        <comment>37662</comment>
        <translation>Keine Rhythmuszeichen beim ersten
Akkord des Tabulatursystems Nr. %d
Bitte so bald wie möglich beheben</translation>
    </message>
    <message>
        <source>Measure length mismatch at:
  measure %d
  staff %d

Measure is too %s
Stop the check?</source>
        <comment>37668</comment>
        <translation>Taktlängen stimmen nicht überein:
  Takt %d
  System %d

Der Takt ist zu %s
Prüfung beenden?</translation>
    </message>
    <message>
        <source>Measure length mismatch at:
  measure %d
  staff %d
  layer %d

Measure is too %s
Stop the check?</source>
        <comment>37669</comment>
        <translation>Taktlängen stimmen nicht überein:
  Takt %d
  System %d
  Stimme %d

Der Takt ist zu %s
Prüfung beenden?</translation>
    </message>
    <message>
        <source>Measure length doesn&apos;t match meter at:   
  measure %d
  staff %d

Measure is too %s
Stop the check?</source>
        <comment>37670</comment>
        <translation>Taktlänge passt nicht zur Taktart:   
  Takt %d
  System %d

Der Takt ist zu %s
Prüfung beenden?</translation>
    </message>
    <message>
        <source>Measure length doesn&apos;t match meter at:   
  measure %d
  staff %d
  layer %d

Measure is too %s
Stop the check?</source>
        <comment>37671</comment>
        <translation>Taktlänge passt nicht zur Taktart:   
  Takt %d
  System %d
  Stimme %d

Der Takt ist zu %s
Prüfung beenden?</translation>
    </message>
    <message>
        <source>No problems found!</source>
        <comment>37672</comment>
        <translation>Keine Probleme gefunden!</translation>
    </message>
    <message>
        <source>Measure length mismatch at:
  staff %d

Measure is too %s</source>
        <comment>37722</comment>
        <translation>Taktlängen stimmen nicht überein:
  System %d

Der Takt ist zu %s</translation>
    </message>
    <message>
        <source>Measure length mismatch at:
  staff %d
  layer %d

Measure is too %s</source>
        <comment>37723</comment>
        <translation>Taktlängen stimmen nicht überein:
  System %d
  Stimme %d

Der Takt ist zu %s</translation>
    </message>
    <message>
        <source>Measure length doesn&apos;t match meter at:
  staff %d

Measure is too %s</source>
        <comment>37724</comment>
        <translation>Taktlänge passt nicht zur Taktart:
  System %d

Der Takt ist zu %s</translation>
    </message>
    <message>
        <source>Measure length doesn&apos;t match meter at:
  staff %d
  layer %d

Measure is too %s</source>
        <comment>37725</comment>
        <translation>Taktlänge passt nicht zur Taktart:
  System %d
  Stimme %d

Der Takt ist zu %s</translation>
    </message>
    <message>
        <source>Can not embed this file</source>
        <comment>37673</comment>
        <translation>Diese Datei kann nicht eingebettet werden</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.
%2</source>
        <comment>38160</comment>
        <translation>Das Bild konnte nicht als %1 gespeichert werden.
%2</translation>
    </message>
    <message>
        <source>Can not halve note values anymore</source>
        <comment>37660</comment>
        <translation>Die Notenwerte können nicht weiter halbiert werden</translation>
    </message>
    <message>
        <source>Can not double note values anymore</source>
        <comment>37661</comment>
        <translation>Die Notenwerte können nicht weiter verdoppelt werden</translation>
    </message>
    <message>
        <source>Not enough staves from the current staff down
It is impossible to paste</source>
        <comment>37656</comment>
        <translation>Ab dem aktuellen System abwärts gibt es nicht genügend Systeme
Einfügen ist nicht möglich</translation>
    </message>
    <message>
        <source>Staff types don&apos;t match that
of the selection in memory
It is impossible to paste</source>
        <comment>37657</comment>
        <translation>Die Systemarten stimmen nicht mit denen
der Auswahl im Speicher überein
Einfügen ist nicht möglich</translation>
    </message>
    <message>
        <source>Different layers structure in staff %d from
that of the selection in memory
It is impossible to paste</source>
        <comment>37658</comment>
        <translation>Die Stimmenstruktur in System %d weicht von der
der Auswahl im Speicher ab
Einfügen ist nicht möglich</translation>
    </message>
    <message>
        <source>The existing key structure does not match
that of the selection in memory
It is impossible to paste</source>
        <comment>37659</comment>
        <translation>Die vorhandene Tonartenstruktur stimmt nicht mit der
der Auswahl im Speicher überein
Einfügen ist nicht möglich</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <comment>61475</comment>
        <translation>Nicht genügend Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>Insufficient memory to perform operation.</source>
        <comment>61706</comment>
        <translation>Nicht genügend Speicher für diesen Vorgang.</translation>
    </message>
</context>
<context>
    <name>TextEditorDialogs</name>
    <message>
        <source>Insert Object</source>
        <translation>Objekt einfügen</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>D&amp;urchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Link to the file</source>
        <translation>Mit der Datei &amp;verknüpfen</translation>
    </message>
    <message>
        <source>The picture follows the file whenever the file changes.</source>
        <translation>Das Bild folgt der Datei, sobald sich die Datei ändert.</translation>
    </message>
    <message>
        <source>&amp;Display as icon</source>
        <translation>Als &amp;Symbol anzeigen</translation>
    </message>
    <message>
        <source>&amp;Page of a PDF document:</source>
        <translation>Seite eines &amp;PDF-Dokuments:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Datei:</translation>
    </message>
    <message>
        <source>Paste Special</source>
        <translation>Inhalte einfügen</translation>
    </message>
    <message>
        <source>Object Properties</source>
        <translation>Objekteigenschaften</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>&amp;Maßstab:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>Change Source</source>
        <translation>Quelle ändern</translation>
    </message>
    <message>
        <source>&amp;Update Now</source>
        <translation>Jetzt &amp;aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Change Source...</source>
        <translation>&amp;Quelle ändern...</translation>
    </message>
    <message>
        <source>&amp;Break Link</source>
        <translation>Verknüpfung &amp;lösen</translation>
    </message>
    <message>
        <source>Pictures and PDF documents</source>
        <translation>Bilder und PDF-Dokumente</translation>
    </message>
</context>
</TS>
