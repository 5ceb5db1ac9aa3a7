<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva con &amp;nome...</translation>
    </message>
    <message>
        <source>Ca&amp;talog...</source>
        <translation>Ca&amp;talogo...</translation>
    </message>
    <message>
        <source>E&amp;xtract Parts...</source>
        <translation>E&amp;strai parti...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Stam&amp;pa...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Anteprima di stampa</translation>
    </message>
    <message>
        <source>Page Set&amp;up...</source>
        <translation>&amp;Imposta pagina...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>File recente</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Copy to C&amp;lipboard</source>
        <translation>Copia negli &amp;appunti</translation>
    </message>
    <message>
        <source>Set Se&amp;lection...</source>
        <translation>Imposta se&amp;lezione...</translation>
    </message>
    <message>
        <source>Insert &amp;File...</source>
        <translation>Inserisci &amp;file...</translation>
    </message>
    <message>
        <source>S&amp;ections</source>
        <translation>S&amp;ezioni</translation>
    </message>
    <message>
        <source>&amp;Add New Section</source>
        <translation>&amp;Aggiungi nuova sezione</translation>
    </message>
    <message>
        <source>&amp;Insert New Section</source>
        <translation>&amp;Inserisci nuova sezione</translation>
    </message>
    <message>
        <source>&amp;Delete Section</source>
        <translation>&amp;Elimina sezione</translation>
    </message>
    <message>
        <source>&amp;Reorder Sections...</source>
        <translation>&amp;Riordina sezioni...</translation>
    </message>
    <message>
        <source>&amp;Copy Section</source>
        <translation>&amp;Copia sezione</translation>
    </message>
    <message>
        <source>Copy Sections in a &amp;New Document...</source>
        <translation>Copia sezioni in un &amp;nuovo documento...</translation>
    </message>
    <message>
        <source>Text at &amp;Beginning of Section...</source>
        <translation>Testo all'&amp;inizio della sezione...</translation>
    </message>
    <message>
        <source>Text at &amp;End of Section...</source>
        <translation>Testo alla &amp;fine della sezione...</translation>
    </message>
    <message>
        <source>St&amp;aves</source>
        <translation>&amp;Righi</translation>
    </message>
    <message>
        <source>Add &amp;Tablature Staff</source>
        <translation>Aggiungi rigo di &amp;intavolatura</translation>
    </message>
    <message>
        <source>Add &amp;Mensural Staff</source>
        <translation>Aggiungi rigo &amp;mensurale</translation>
    </message>
    <message>
        <source>&amp;Delete Staff</source>
        <translation>&amp;Elimina rigo</translation>
    </message>
    <message>
        <source>&amp;Group Staves...</source>
        <translation>&amp;Raggruppa righi...</translation>
    </message>
    <message>
        <source>Add &amp;Layer</source>
        <translation>Aggiungi &amp;voce</translation>
    </message>
    <message>
        <source>D&amp;elete Layer</source>
        <translation>E&amp;limina voce</translation>
    </message>
    <message>
        <source>&amp;Measures</source>
        <translation>&amp;Battute</translation>
    </message>
    <message>
        <source>&amp;Insert New Measure</source>
        <translation>&amp;Inserisci nuova battuta</translation>
    </message>
    <message>
        <source>&amp;Delete Measure</source>
        <translation>&amp;Elimina battuta</translation>
    </message>
    <message>
        <source>&amp;Join To Left Measure</source>
        <translation>&amp;Unisci alla battuta a sinistra</translation>
    </message>
    <message>
        <source>&amp;Split Measure</source>
        <translation>&amp;Dividi battuta</translation>
    </message>
    <message>
        <source>Re&amp;beam Notes</source>
        <translation>Ri&amp;calcola le travature</translation>
    </message>
    <message>
        <source>A&amp;uto Rebeam</source>
        <translation>Travature a&amp;utomatiche</translation>
    </message>
    <message>
        <source>&amp;Fill Rhythmic Values</source>
        <translation>&amp;Completa i valori ritmici</translation>
    </message>
    <message>
        <source>Clea&amp;n Rhythmic Values</source>
        <translation>&amp;Pulisci i valori ritmici</translation>
    </message>
    <message>
        <source>Rhythmic Sign &amp;on Main Beat</source>
        <translation>Segno ritmico sul tempo &amp;forte</translation>
    </message>
    <message>
        <source>T&amp;ranspose Staff...</source>
        <translation>T&amp;rasponi rigo...</translation>
    </message>
    <message>
        <source>Transpose &amp;Section...</source>
        <translation>Trasponi &amp;sezione...</translation>
    </message>
    <message>
        <source>Notation One Octave &amp;Higher</source>
        <translation>Notazione un'ottava più &amp;alta</translation>
    </message>
    <message>
        <source>Notation One Octave &amp;Lower</source>
        <translation>Notazione un'ottava più &amp;bassa</translation>
    </message>
    <message>
        <source>Cover page...</source>
        <translation>Frontespizio...</translation>
    </message>
    <message>
        <source>Preface...</source>
        <translation>Prefazione...</translation>
    </message>
    <message>
        <source>Postscript...</source>
        <translation>Poscritto...</translation>
    </message>
    <message>
        <source>Table of Contents...</source>
        <translation>Indice...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;ToolBars</source>
        <translation>&amp;Barre degli strumenti</translation>
    </message>
    <message>
        <source>&amp;Main Toolbar</source>
        <translation>Barra &amp;principale</translation>
    </message>
    <message>
        <source>&amp;Playback Toolbar</source>
        <translation>Barra di &amp;riproduzione</translation>
    </message>
    <message>
        <source>&amp;Customize...</source>
        <translation>&amp;Personalizza...</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra di &amp;stato</translation>
    </message>
    <message>
        <source>&amp;Measure Attributes Box</source>
        <translation>Riquadro attributi &amp;battuta</translation>
    </message>
    <message>
        <source>&amp;Note Attributes Box</source>
        <translation>Riquadro attributi &amp;nota</translation>
    </message>
    <message>
        <source>&amp;Previous Section</source>
        <translation>Sezione &amp;precedente</translation>
    </message>
    <message>
        <source>Ne&amp;xt Section</source>
        <translation>Sezione s&amp;uccessiva</translation>
    </message>
    <message>
        <source>Go To S&amp;ection...</source>
        <translation>Vai alla s&amp;ezione...</translation>
    </message>
    <message>
        <source>&amp;Go To Measure...</source>
        <translation>&amp;Vai alla battuta...</translation>
    </message>
    <message>
        <source>Next S&amp;taff</source>
        <translation>Rigo suc&amp;cessivo</translation>
    </message>
    <message>
        <source>Previous St&amp;aff</source>
        <translation>Rigo pr&amp;ecedente</translation>
    </message>
    <message>
        <source>Next &amp;Layer</source>
        <translation>Voce s&amp;uccessiva</translation>
    </message>
    <message>
        <source>Previous La&amp;yer</source>
        <translation>Voce prece&amp;dente</translation>
    </message>
    <message>
        <source>&amp;Reduce Font Dimension</source>
        <translation>&amp;Riduci dimensione carattere</translation>
    </message>
    <message>
        <source>&amp;Enlarge Font Dimension</source>
        <translation>&amp;Ingrandisci dimensione carattere</translation>
    </message>
    <message>
        <source>&amp;Transcribe</source>
        <translation>&amp;Trascrivi</translation>
    </message>
    <message>
        <source>&amp;Tablature to Mensural...</source>
        <translation>Da &amp;intavolatura a mensurale...</translation>
    </message>
    <message>
        <source>&amp;Mensural to Tablature...</source>
        <translation>Da &amp;mensurale a intavolatura...</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Riproduci</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>Pa&amp;usa</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>Continuos &amp;Repeat</source>
        <translation>&amp;Ripetizione continua</translation>
    </message>
    <message>
        <source>Play &amp;Repeat Signs</source>
        <translation>Esegui i &amp;ritornelli</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Section &amp;Options...</source>
        <translation>&amp;Opzioni della sezione...</translation>
    </message>
    <message>
        <source>&amp;Page &amp;&amp; Layout Options...</source>
        <translation>Opzioni di &amp;pagina e impaginazione...</translation>
    </message>
    <message>
        <source>&amp;Tablature &amp;&amp; Notation Style...</source>
        <translation>Stile di &amp;intavolatura e notazione...</translation>
    </message>
    <message>
        <source>&amp;Fonts...</source>
        <translation>&amp;Caratteri...</translation>
    </message>
    <message>
        <source>&amp;Alternative Tablature symbols...</source>
        <translation>Simboli di intavolatura &amp;alternativi...</translation>
    </message>
    <message>
        <source>&amp;MIDI Options...</source>
        <translation>Opzioni &amp;MIDI...</translation>
    </message>
    <message>
        <source>MIDI &amp;Device...</source>
        <translation>&amp;Dispositivo MIDI...</translation>
    </message>
    <message>
        <source>Page &amp;Editing Mode</source>
        <translation>Modalità di &amp;modifica della pagina</translation>
    </message>
    <message>
        <source>Full Page &amp;View</source>
        <translation>&amp;Vista pagina intera</translation>
    </message>
    <message>
        <source>Full &amp;Width View</source>
        <translation>Vista a tutta &amp;larghezza</translation>
    </message>
    <message>
        <source>Paper &amp;Background</source>
        <translation>&amp;Sfondo carta</translation>
    </message>
    <message>
        <source>Edit Window &amp;Colours...</source>
        <translation>&amp;Colori della finestra...</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Lingua...</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Finestra</translation>
    </message>
    <message>
        <source>&amp;Duplicate Window</source>
        <translation>&amp;Duplica finestra</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Keyboard Map...</source>
        <translation>Mappa della &amp;tastiera...</translation>
    </message>
    <message>
        <source>&amp;About Velmaro...</source>
        <translation>&amp;Informazioni su Velmaro...</translation>
    </message>
    <message>
        <source>Velmaro Toolbar</source>
        <translation>Barra degli strumenti di Velmaro</translation>
    </message>
    <message>
        <source>Velmaro Playback Toolbar</source>
        <translation>Barra di riproduzione di Velmaro</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>MIDI playback progress</source>
        <translation>Avanzamento della riproduzione MIDI</translation>
    </message>
    <message>
        <source>Section title</source>
        <translation>Titolo della sezione</translation>
    </message>
    <message>
        <source>Current measure number</source>
        <translation>Numero della battuta corrente</translation>
    </message>
</context>
<context>
    <name>CustomizeDialog</name>
    <message>
        <source>Customize</source>
        <translation>Personalizza</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barre degli strumenti</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
</context>
</TS>
