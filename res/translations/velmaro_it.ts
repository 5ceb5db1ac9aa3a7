<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ApplicationDialogs</name>
    <message>
        <source>Windows Bitmap (*.bmp)|*.bmp|Windows or OS/2 DIB (*.dib)|*.dib|Windows Enhanced Metafile (*.emf)|*.emf|CompuServe Graphic Interchange (*.gif)|*.gif|Windows Icon (*.ico)|*.ico|JPEG Format (*.jpg)|*.jpg|Windows Metafile (*.wmf)|*.wmf|All Files (*.*)|*.*||</source>
        <translation type="vanished">Bitmap di Windows (*.bmp)|*.bmp|DIB di Windows o OS/2 (*.dib)|*.dib|Metafile avanzato di Windows (*.emf)|*.emf|Formato GIF di CompuServe (*.gif)|*.gif|Icona di Windows (*.ico)|*.ico|Formato JPEG (*.jpg)|*.jpg|Metafile di Windows (*.wmf)|*.wmf|Tutti i file (*.*)|*.*||</translation>
    </message>
    <message>
        <source>SVG Pictures (*.svg)</source>
        <translation>Immagini SVG (*.svg)</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp)|*.bmp|Windows or OS/2 DIB (*.dib)|*.dib|Windows Enhanced Metafile (*.emf)|*.emf|CompuServe Graphic Interchange (*.gif)|*.gif|Windows Icon (*.ico)|*.ico|JPEG Format (*.jpg)|*.jpg|Portable Network Graphics (*.png)|*.png|Scalable Vector Graphics (*.svg)|*.svg|Windows Metafile (*.wmf)|*.wmf|All Files (*.*)|*.*||</source>
        <translation>Bitmap di Windows (*.bmp)|*.bmp|DIB di Windows o OS/2 (*.dib)|*.dib|Metafile avanzato di Windows (*.emf)|*.emf|Formato GIF di CompuServe (*.gif)|*.gif|Icona di Windows (*.ico)|*.ico|Formato JPEG (*.jpg)|*.jpg|Immagine PNG (*.png)|*.png|Grafica vettoriale SVG (*.svg)|*.svg|Metafile di Windows (*.wmf)|*.wmf|Tutti i file (*.*)|*.*||</translation>
    </message>
</context>
<context>
    <name>BarEntriesPage</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Precedente</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>S&amp;uccessivo</translation>
    </message>
</context>
<context>
    <name>BeatUnits</name>
    <message>
        <source>Whole Note</source>
        <translation>Semibreve</translation>
    </message>
    <message>
        <source>Dotted Half Note</source>
        <translation>Minima puntata</translation>
    </message>
    <message>
        <source>Half Note</source>
        <translation>Minima</translation>
    </message>
    <message>
        <source>Dotted Quarter Note</source>
        <translation>Semiminima puntata</translation>
    </message>
    <message>
        <source>Quarter Note</source>
        <translation>Semiminima</translation>
    </message>
    <message>
        <source>Dotted Eighth Note</source>
        <translation>Croma puntata</translation>
    </message>
    <message>
        <source>Eighth Note</source>
        <translation>Croma</translation>
    </message>
    <message>
        <source>Dotted Sixteenth Note</source>
        <translation>Semicroma puntata</translation>
    </message>
    <message>
        <source>Sixteenth Note</source>
        <translation>Semicroma</translation>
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
        <translation>Accordatura antica (9 c.), Vieil ton</translation>
    </message>
    <message>
        <source>Cordes avalée (9 c.) - Brunelleto</source>
        <translation>Cordes avalée (9 c.) - Brunelleto</translation>
    </message>
    <message>
        <source>Cordes avalée (9 c.) - Corvan</source>
        <translation>Cordes avalée (9 c.) - Corvan</translation>
    </message>
    <message>
        <source>Old tuning (10 c.), Vieil ton</source>
        <translation>Accordatura antica (10 c.), Vieil ton</translation>
    </message>
    <message>
        <source>Harp-way, Harpe bécarre</source>
        <translation>Accordatura ad arpa, Harpe bécarre</translation>
    </message>
    <message>
        <source>Tamberly, Harpe</source>
        <translation>Tamberly, Harpe</translation>
    </message>
    <message>
        <source>English Fenwarde, Tierce bécarre</source>
        <translation>Fenwarde inglese, Tierce bécarre</translation>
    </message>
    <message>
        <source>Pellavine, Tierce bemol</source>
        <translation>Pellavine, Tierce bemol</translation>
    </message>
    <message>
        <source>French Flat, Ton ravissant</source>
        <translation>Bemolle francese, Ton ravissant</translation>
    </message>
    <message>
        <source>D major, Bécarre enrhumé</source>
        <translation>Re maggiore, Bécarre enrhumé</translation>
    </message>
    <message>
        <source>D minor (13 c.), Ton enrhumé</source>
        <translation>Re minore (13 c.), Ton enrhumé</translation>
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
        <translation>Informazioni su Velmaro</translation>
    </message>
    <message>
        <source>%1.%2
Build %3 - Revision %4</source>
        <translation>%1.%2
Build %3 - Revisione %4</translation>
    </message>
    <message>
        <source>Copyright (C) the Velmaro developers</source>
        <translation>Copyright (C) gli sviluppatori di Velmaro</translation>
    </message>
</context>
<context>
    <name>CAltLetters</name>
    <message>
        <source>Alternative letters</source>
        <translation>Lettere alternative</translation>
    </message>
</context>
<context>
    <name>CAnnotationText</name>
    <message>
        <source>Section annotations</source>
        <translation>Annotazioni della sezione</translation>
    </message>
</context>
<context>
    <name>CBarAttrPage1</name>
    <message>
        <source>Repeat opening</source>
        <translation>Inizio ritornello</translation>
    </message>
    <message>
        <source>Repeat closing</source>
        <translation>Fine ritornello</translation>
    </message>
    <message>
        <source>First ending</source>
        <translation>Prima volta</translation>
    </message>
    <message>
        <source>Second ending</source>
        <translation>Seconda volta</translation>
    </message>
    <message>
        <source>Two bar lines with dots between</source>
        <translation>Due stanghette con punti in mezzo</translation>
    </message>
    <message>
        <source>Closing flourish</source>
        <translation>Svolazzo finale</translation>
    </message>
    <message>
        <source>Dashed bar line</source>
        <translation>Stanghetta tratteggiata</translation>
    </message>
    <message>
        <source>Short bar line above the staff</source>
        <translation>Stanghetta corta sopra il rigo</translation>
    </message>
    <message>
        <source>Hidden bar line</source>
        <translation>Stanghetta nascosta</translation>
    </message>
    <message>
        <source>Double bar line</source>
        <translation>Doppia stanghetta</translation>
    </message>
    <message>
        <source>Final bar line</source>
        <translation>Stanghetta finale</translation>
    </message>
    <message>
        <source>Thick and thin bar lines at the start of the staff</source>
        <translation>Stanghette spessa e sottile a inizio rigo</translation>
    </message>
    <message>
        <source>Remove all marks</source>
        <translation>Rimuovi tutti i segni</translation>
    </message>
    <message>
        <source>Bar # offset</source>
        <translation>Scarto num. battuta</translation>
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
        <translation>C con punto</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>Circle with a dot</source>
        <translation>Cerchio con punto</translation>
    </message>
    <message>
        <source>C followed by 3</source>
        <translation>C seguito da 3</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>C with a stroke</source>
        <translation>C tagliato</translation>
    </message>
    <message>
        <source>C with a dot and a stroke</source>
        <translation>C tagliato con punto</translation>
    </message>
    <message>
        <source>Circle with a stroke</source>
        <translation>Cerchio tagliato</translation>
    </message>
    <message>
        <source>Circle with a dot and a stroke</source>
        <translation>Cerchio tagliato con punto</translation>
    </message>
    <message>
        <source>C with a stroke followed by 3</source>
        <translation>C tagliato seguito da 3</translation>
    </message>
    <message>
        <source>Numeric meter</source>
        <translation>Metro numerico</translation>
    </message>
    <message>
        <source>Remove the meter</source>
        <translation>Rimuovi il metro</translation>
    </message>
</context>
<context>
    <name>CBarAttrPage3</name>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>&amp;Attach to current chord</source>
        <translation>&amp;Aggancia all&apos;accordo corrente</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Carattere</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>X pos (1/10 mm)</source>
        <translation>Pos. X (1/10 mm)</translation>
    </message>
    <message>
        <source>Y pos (1/10 mm)</source>
        <translation>Pos. Y (1/10 mm)</translation>
    </message>
</context>
<context>
    <name>CBarAttrPage4</name>
    <message>
        <source>Cb Maj / Ab Min (7b)</source>
        <translation>Cb magg. / Ab min. (7b)</translation>
    </message>
    <message>
        <source>Gb Maj / Eb Min (6b)</source>
        <translation>Gb magg. / Eb min. (6b)</translation>
    </message>
    <message>
        <source>Db Maj / Bb Min (5b)</source>
        <translation>Db magg. / Bb min. (5b)</translation>
    </message>
    <message>
        <source>Ab Maj / F Min (4b)</source>
        <translation>Ab magg. / F min. (4b)</translation>
    </message>
    <message>
        <source>Eb Maj / C Min (3b)</source>
        <translation>Eb magg. / C min. (3b)</translation>
    </message>
    <message>
        <source>Bb Maj / G Min (2b)</source>
        <translation>Bb magg. / G min. (2b)</translation>
    </message>
    <message>
        <source>F Maj / D Min (1b)</source>
        <translation>F magg. / D min. (1b)</translation>
    </message>
    <message>
        <source>C Maj / A Min</source>
        <translation>C magg. / A min.</translation>
    </message>
    <message>
        <source>G Maj / E Min (1#)</source>
        <translation>G magg. / E min. (1#)</translation>
    </message>
    <message>
        <source>D Maj / B Min (2#)</source>
        <translation>D magg. / B min. (2#)</translation>
    </message>
    <message>
        <source>A Maj / F# Min (3#)</source>
        <translation>A magg. / F# min. (3#)</translation>
    </message>
    <message>
        <source>E Maj / C# Min (4#)</source>
        <translation>E magg. / C# min. (4#)</translation>
    </message>
    <message>
        <source>B Maj / G# Min (5#)</source>
        <translation>B magg. / G# min. (5#)</translation>
    </message>
    <message>
        <source>F# Maj / D# Min (6#)</source>
        <translation>F# magg. / D# min. (6#)</translation>
    </message>
    <message>
        <source>C# Maj / A# Min (7#)</source>
        <translation>C# magg. / A# min. (7#)</translation>
    </message>
    <message>
        <source>M&amp;ajor</source>
        <translation>M&amp;aggiore</translation>
    </message>
    <message>
        <source>M&amp;inor</source>
        <translation>M&amp;inore</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Violino</translation>
    </message>
    <message>
        <source>Soprano</source>
        <translation>Soprano</translation>
    </message>
    <message>
        <source>Mezzo</source>
        <translation>Mezzosoprano</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Contralto</translation>
    </message>
    <message>
        <source>Tenor</source>
        <translation>Tenore</translation>
    </message>
    <message>
        <source>Baritone</source>
        <translation>Baritono</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Treble 8va</source>
        <translation>Violino 8va</translation>
    </message>
    <message>
        <source>Treble 1st line</source>
        <translation>Violino francese</translation>
    </message>
    <message>
        <source>&amp;New key to all staves</source>
        <translation>&amp;Nuova tonalità a tutti i righi</translation>
    </message>
    <message>
        <source>Notes &amp;transposed</source>
        <translation>Note &amp;trasposte</translation>
    </message>
    <message>
        <source>Notes &amp;rewritten</source>
        <translation>Note &amp;riscritte</translation>
    </message>
    <message>
        <source>Notes &amp;unchanged</source>
        <translation>Note in&amp;variate</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>Clef</source>
        <translation>Chiave</translation>
    </message>
</context>
<context>
    <name>CBarAttrPage5</name>
    <message>
        <source>X pos (1/10 mm)</source>
        <translation>Pos. X (1/10 mm)</translation>
    </message>
    <message>
        <source>Y pos (1/10 mm)</source>
        <translation>Pos. Y (1/10 mm)</translation>
    </message>
</context>
<context>
    <name>CBarAttribDialog</name>
    <message>
        <source>Endings</source>
        <translation>Stanghette</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Metro</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Key / Clef</source>
        <translation>Tonalità / Chiave</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>CCatalog</name>
    <message>
        <source>Updating the catalog</source>
        <translation>Aggiornamento del catalogo</translation>
    </message>
    <message>
        <source>Solo pieces</source>
        <translation>Brani solistici</translation>
    </message>
    <message>
        <source>Ensemble pieces</source>
        <translation>Brani d&apos;insieme</translation>
    </message>
    <message>
        <source>Velmaro catalog</source>
        <translation>Catalogo di Velmaro</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtri</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Sottotitolo</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autore</translation>
    </message>
    <message>
        <source>Files in the catalog:</source>
        <translation>File nel catalogo:</translation>
    </message>
</context>
<context>
    <name>CCustTempo</name>
    <message>
        <source>Meter</source>
        <translation>Metro</translation>
    </message>
    <message>
        <source>Choose a meter to verify the measure length.</source>
        <translation>Scegli un metro per verificare la lunghezza della battuta.</translation>
    </message>
</context>
<context>
    <name>CDialogBarSel</name>
    <message>
        <source>Bar Selection</source>
        <translation>Selezione di battute</translation>
    </message>
    <message>
        <source>Left Bar #</source>
        <translation>Prima battuta n.</translation>
    </message>
    <message>
        <source>Right Bar #</source>
        <translation>Ultima battuta n.</translation>
    </message>
    <message>
        <source>Top Staff #</source>
        <translation>Primo rigo n.</translation>
    </message>
    <message>
        <source>Bottom Staff #</source>
        <translation>Ultimo rigo n.</translation>
    </message>
</context>
<context>
    <name>CDialogColours</name>
    <message>
        <source>Colours Preferences</source>
        <translation>Preferenze dei colori</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Colore dello sfondo</translation>
    </message>
    <message>
        <source>Symbol Colour</source>
        <translation>Colore dei simboli</translation>
    </message>
    <message>
        <source>Dimmed Symbol Colour</source>
        <translation>Colore dei simboli attenuati</translation>
    </message>
    <message>
        <source>Hidden Note Colour</source>
        <translation>Colore delle note nascoste</translation>
    </message>
    <message>
        <source>Selection Colour</source>
        <translation>Colore della selezione</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>CDialogCustomTuning</name>
    <message>
        <source>1st course</source>
        <translation>1° coro</translation>
    </message>
    <message>
        <source>2nd course</source>
        <translation>2° coro</translation>
    </message>
    <message>
        <source>3rd course</source>
        <translation>3° coro</translation>
    </message>
    <message>
        <source>4th course</source>
        <translation>4° coro</translation>
    </message>
    <message>
        <source>5th course</source>
        <translation>5° coro</translation>
    </message>
    <message>
        <source>6th course</source>
        <translation>6° coro</translation>
    </message>
    <message>
        <source>7th course</source>
        <translation>7° coro</translation>
    </message>
    <message>
        <source>8th course</source>
        <translation>8° coro</translation>
    </message>
    <message>
        <source>9th course</source>
        <translation>9° coro</translation>
    </message>
    <message>
        <source>10th course</source>
        <translation>10° coro</translation>
    </message>
    <message>
        <source>11th course</source>
        <translation>11° coro</translation>
    </message>
    <message>
        <source>12th course</source>
        <translation>12° coro</translation>
    </message>
    <message>
        <source>13th course</source>
        <translation>13° coro</translation>
    </message>
    <message>
        <source>14th course</source>
        <translation>14° coro</translation>
    </message>
    <message>
        <source>15th course</source>
        <translation>15° coro</translation>
    </message>
    <message>
        <source>16th course</source>
        <translation>16° coro</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Custom Tuning</source>
        <translation>Accordatura personalizzata</translation>
    </message>
    <message>
        <source>Oct.</source>
        <translation>Ott.</translation>
    </message>
    <message>
        <source>Tuning name</source>
        <translation>Nome dell&apos;accordatura</translation>
    </message>
</context>
<context>
    <name>CDialogGoBar</name>
    <message>
        <source>Go to Measure</source>
        <translation>Vai alla battuta</translation>
    </message>
    <message>
        <source>Measure #</source>
        <translation>Battuta n.</translation>
    </message>
</context>
<context>
    <name>CDialogGoSection</name>
    <message>
        <source>Go to Section</source>
        <translation>Vai alla sezione</translation>
    </message>
</context>
<context>
    <name>CDialogGroupStaff</name>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Precedente</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Successivo</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Staff Groups</source>
        <translation>Gruppi di righi</translation>
    </message>
    <message>
        <source>First staff in the group</source>
        <translation>Primo rigo del gruppo</translation>
    </message>
    <message>
        <source>Last staff in the group</source>
        <translation>Ultimo rigo del gruppo</translation>
    </message>
</context>
<context>
    <name>CDialogLanguages</name>
    <message>
        <source>Languages</source>
        <translation>Lingue</translation>
    </message>
    <message>
        <source>Available languages</source>
        <translation>Lingue disponibili</translation>
    </message>
</context>
<context>
    <name>CDialogMIDITempo</name>
    <message>
        <source>MIDI Tempo</source>
        <translation>Tempo MIDI</translation>
    </message>
    <message>
        <source>New MIDI Tempo</source>
        <translation>Nuovo tempo MIDI</translation>
    </message>
</context>
<context>
    <name>CDialogMIDITracks</name>
    <message>
        <source>MIDI Import Options</source>
        <translation>Opzioni di importazione MIDI</translation>
    </message>
    <message>
        <source>&amp;Imported</source>
        <translation>&amp;Importata</translation>
    </message>
    <message>
        <source>&amp;Tablature</source>
        <translation>In&amp;tavolatura</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Notazione</translation>
    </message>
    <message>
        <source>&amp;Polyphonic transcription</source>
        <translation>Trascrizione &amp;polifonica</translation>
    </message>
    <message>
        <source>Import &amp;Lyrics</source>
        <translation>Importa il te&amp;sto</translation>
    </message>
    <message>
        <source>Max two layers per staff</source>
        <translation>Al massimo due voci per rigo</translation>
    </message>
    <message>
        <source>Import in a grand staff</source>
        <translation>Importa in un doppio pentagramma</translation>
    </message>
    <message>
        <source>Track or channel</source>
        <translation>Traccia o canale</translation>
    </message>
    <message>
        <source>Destination Staff #</source>
        <translation>Rigo di destinazione n.</translation>
    </message>
    <message>
        <source>Split note</source>
        <translation>Nota di divisione</translation>
    </message>
    <message>
        <source>Quantization</source>
        <translation>Quantizzazione</translation>
    </message>
    <message>
        <source>Quantize to</source>
        <translation>Quantizza a</translation>
    </message>
    <message>
        <source>Ignore pauses shorter than</source>
        <translation>Ignora le pause più brevi di</translation>
    </message>
    <message>
        <source>Track n. %1 - void</source>
        <translation>Traccia n. %1 - vuota</translation>
    </message>
    <message>
        <source>Track n. %1</source>
        <translation>Traccia n. %1</translation>
    </message>
</context>
<context>
    <name>CDialogSectionSelector</name>
    <message>
        <source>Section Selection</source>
        <translation>Selezione di sezioni</translation>
    </message>
    <message>
        <source>Sections available</source>
        <translation>Sezioni disponibili</translation>
    </message>
    <message>
        <source>Sections to be copied</source>
        <translation>Sezioni da copiare</translation>
    </message>
</context>
<context>
    <name>CDialogSteps</name>
    <message>
        <source>Transpose</source>
        <translation>Trasponi</translation>
    </message>
    <message>
        <source>Half steps</source>
        <translation>Semitoni</translation>
    </message>
</context>
<context>
    <name>CDialogSwapSections</name>
    <message>
        <source>Move &amp;Up</source>
        <translation>Sposta &amp;su</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message>
        <source>Reorder Sections</source>
        <translation>Riordina le sezioni</translation>
    </message>
</context>
<context>
    <name>CFormatBar</name>
    <message>
        <source>Text Color...</source>
        <translation>Colore del testo...</translation>
    </message>
    <message>
        <source>Background Color...</source>
        <translation>Colore dello sfondo...</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Document&apos;s Colors</source>
        <translation>Colori del documento</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Altri colori...</translation>
    </message>
    <message>
        <source>Paste Special...</source>
        <translation>Incolla speciale...</translation>
    </message>
    <message>
        <source>Insert Object...</source>
        <translation>Inserisci oggetto...</translation>
    </message>
</context>
<context>
    <name>CMIDIDeviceDialog</name>
    <message>
        <source>MIDI Device</source>
        <translation>Dispositivo MIDI</translation>
    </message>
    <message>
        <source>MIDI Mapper</source>
        <translation>Mapper MIDI</translation>
    </message>
</context>
<context>
    <name>CMIDIOptPage1</name>
    <message>
        <source>&amp;Animate Playback</source>
        <translation>A&amp;nima la riproduzione</translation>
    </message>
    <message>
        <source>MIDI Options</source>
        <translation>Opzioni MIDI</translation>
    </message>
    <message>
        <source>The staff whose MIDI settings are shown. Staves on one channel share its program, bank and pan.</source>
        <translation>Il rigo di cui sono mostrate le impostazioni MIDI. I righi sullo stesso canale ne condividono programma, banco e panoramica.</translation>
    </message>
    <message>
        <source>The MIDI channel the staff plays on, 1 to 16; 0 leaves the staff silent. Staves on one channel share its program, bank and pan.</source>
        <translation>Il canale MIDI su cui suona il rigo, da 1 a 16; 0 lascia il rigo muto. I righi sullo stesso canale ne condividono programma, banco e panoramica.</translation>
    </message>
    <message>
        <source>The General MIDI instrument that plays the staff&apos;s channel.</source>
        <translation>Lo strumento General MIDI che suona il canale del rigo.</translation>
    </message>
    <message>
        <source>The sound bank of the instrument, for synthesizers with more sounds than General MIDI.</source>
        <translation>Il banco di suoni dello strumento, per i sintetizzatori con più suoni del General MIDI.</translation>
    </message>
    <message>
        <source>Semitones added to every note of the staff when it is played.</source>
        <translation>Semitoni aggiunti a ogni nota del rigo quando viene riprodotto.</translation>
    </message>
    <message>
        <source>Where the staff&apos;s channel sounds, from the left to the right.</source>
        <translation>Dove suona il canale del rigo, da sinistra a destra.</translation>
    </message>
    <message>
        <source>How loud every note is played.</source>
        <translation>Con quale intensità viene suonata ogni nota.</translation>
    </message>
    <message>
        <source>The tempo of the section&apos;s first measure, 10 to 350 beats a minute.</source>
        <translation>Il tempo della prima battuta della sezione, da 10 a 350 battiti al minuto.</translation>
    </message>
    <message>
        <source>The note value of one beat of the tempo.</source>
        <translation>Il valore della nota che vale un battito del tempo.</translation>
    </message>
    <message>
        <source>While the music plays, a highlight follows it from measure to measure and the pages turn; without it the section stays free for editing.</source>
        <translation>Durante la riproduzione un&apos;evidenziazione segue la musica di battuta in battuta e le pagine vengono girate; senza, la sezione resta libera per le modifiche.</translation>
    </message>
    <message>
        <source>Plays the octave strings of the courses along with their fundamental notes.</source>
        <translation>Suona le corde all&apos;ottava dei cori insieme alle loro note fondamentali.</translation>
    </message>
    <message>
        <source>L</source>
        <translation>S</translation>
    </message>
    <message>
        <source>R</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Staff #</source>
        <translation>Rigo n.</translation>
    </message>
    <message>
        <source>MIDI Channel</source>
        <translation>Canale MIDI</translation>
    </message>
    <message>
        <source>MIDI Patch</source>
        <translation>Programma MIDI</translation>
    </message>
    <message>
        <source>MIDI Bank</source>
        <translation>Banco MIDI</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Pan Position</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>&amp;Play Course Octaves</source>
        <translation>Suona le ottave dei &amp;cori</translation>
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
    <message>
        <source>Current page number</source>
        <translation>Numero della pagina corrente</translation>
    </message>
</context>
<context>
    <name>CMyPageSetupDialog</name>
    <message>
        <source>P&amp;ortrait</source>
        <translation>&amp;Verticale</translation>
    </message>
    <message>
        <source>L&amp;andscape</source>
        <translation>&amp;Orizzontale</translation>
    </message>
    <message>
        <source>Switch lateral &amp;margin on even pages</source>
        <translation>Inverti i &amp;margini laterali nelle pagine pari</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Imposta pagina</translation>
    </message>
    <message>
        <source>Custom (%1 x %2 mm)</source>
        <translation>Personalizzato (%1 x %2 mm)</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Alimentazione:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>Margins (millimeters)</source>
        <translation>Margini (millimetri)</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>&amp;Sinistro:</translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation>&amp;Destro:</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>Su&amp;periore:</translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation>&amp;Inferiore:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CMyPrintingDialog</name>
    <message>
        <source>Printing</source>
        <translation>Stampa in corso</translation>
    </message>
    <message>
        <source>on the</source>
        <translation>su</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
</context>
<context>
    <name>CMyVSListBox</name>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage1</name>
    <message>
        <source>Ornaments</source>
        <translation>Abbellimenti</translation>
    </message>
    <message>
        <source>German tablature shows no ornaments</source>
        <translation>L&apos;intavolatura tedesca non mostra abbellimenti</translation>
    </message>
    <message>
        <source>Only in Italian tablature</source>
        <translation>Solo nell&apos;intavolatura italiana</translation>
    </message>
    <message>
        <source>Put the caret on a course line of a column</source>
        <translation>Mettete il cursore su una linea di coro di una colonna</translation>
    </message>
    <message>
        <source>Needs a letter at the caret with an ornament that can stand on its other side</source>
        <translation>Serve al cursore una lettera con un abbellimento che possa stare dall&apos;altro lato</translation>
    </message>
    <message>
        <source>Needs a letter on the caret&apos;s line</source>
        <translation>Serve una lettera sulla linea del cursore</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage10</name>
    <message>
        <source>Continuo</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Precedente</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Successivo</translation>
    </message>
    <message>
        <source>Ciphers in the middle</source>
        <translation>Numeri nel mezzo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no figure: type digits, # for the sharp, b for the flat and + for the plus, or use the buttons</source>
        <translation>«%1» non è una cifra: digitate cifre, # per il diesis, b per il bemolle e + per il più, o usate i pulsanti</translation>
    </message>
    <message>
        <source>A line of figures holds at most three signs</source>
        <translation>Una riga di cifre contiene al massimo tre segni</translation>
    </message>
    <message>
        <source>The figures of a column hold at most 63 signs</source>
        <translation>Le cifre di una colonna contengono al massimo 63 segni</translation>
    </message>
    <message>
        <source>A sharp, flat or natural goes before a figure or at the start of a line</source>
        <translation>Un diesis, un bemolle o un bequadro va prima di una cifra o a inizio riga</translation>
    </message>
    <message>
        <source>The plus goes at the end of a figure or at the start of a line</source>
        <translation>Il più va alla fine di una cifra o a inizio riga</translation>
    </message>
    <message>
        <source>The stroke goes through a 5 or a 7 at the start of a line, or stands as a struck 5 on a line of its own</source>
        <translation>Il tratto attraversa un 5 o un 7 a inizio riga, o sta come 5 barrato su una riga sua</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage2</name>
    <message>
        <source>Fingering</source>
        <translation>Diteggiatura</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage3</name>
    <message>
        <source>Marks</source>
        <translation>Segni</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage4</name>
    <message>
        <source>Slurs</source>
        <translation>Legature</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage5</name>
    <message>
        <source>Signs</source>
        <translation>Simboli</translation>
    </message>
    <message>
        <source>No note at the caret: click a note to put the sign on it, or press the button again</source>
        <translation>Nessuna nota al cursore: fate clic su una nota per mettervi il segno, o premete di nuovo il pulsante</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage7</name>
    <message>
        <source>Slurs / Forks</source>
        <translation>Legature / Forcelle</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage8</name>
    <message>
        <source>Guitar</source>
        <translation>Chitarra</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage9</name>
    <message>
        <source>Fingering</source>
        <translation>Diteggiatura</translation>
    </message>
</context>
<context>
    <name>COptsPage1</name>
    <message>
        <source>Section</source>
        <translation>Sezione</translation>
    </message>
    <message>
        <source>&amp;left</source>
        <translation>&amp;sinistra</translation>
    </message>
    <message>
        <source>&amp;center</source>
        <translation>&amp;centro</translation>
    </message>
    <message>
        <source>&amp;right</source>
        <translation>&amp;destra</translation>
    </message>
    <message>
        <source>&amp;Start on new page</source>
        <translation>&amp;Inizia su una nuova pagina</translation>
    </message>
    <message>
        <source>&amp;Hide page number on title page</source>
        <translation>&amp;Nascondi il numero di pagina sulla pagina del titolo</translation>
    </message>
    <message>
        <source>Leave this section out of the Table of Contents</source>
        <translation>Escludi questa sezione dall&apos;indice</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Sottotitolo</translation>
    </message>
    <message>
        <source>Composer Name</source>
        <translation>Nome del compositore</translation>
    </message>
    <message>
        <source>Title alignment</source>
        <translation>Allineamento del titolo</translation>
    </message>
    <message>
        <source># blank pages before section</source>
        <translation>Pagine bianche prima della sezione</translation>
    </message>
    <message>
        <source># blank pages after section</source>
        <translation>Pagine bianche dopo la sezione</translation>
    </message>
</context>
<context>
    <name>COptsPage2</name>
    <message>
        <source>Styles</source>
        <translation>Stili</translation>
    </message>
    <message>
        <source>Tablature &amp;custom stem style</source>
        <translation>Stile &amp;personalizzato dei gambi</translation>
    </message>
    <message>
        <source>Tablature &amp;letters on spaces</source>
        <translation>&amp;Lettere negli spazi</translation>
    </message>
    <message>
        <source>&amp;Direct sign</source>
        <translation>&amp;Custos</translation>
    </message>
    <message>
        <source>Fermata &amp;over rhythmic sign</source>
        <translation>Corona s&amp;opra il segno ritmico</translation>
    </message>
    <message>
        <source>&amp;Tempo markings</source>
        <translation>Indicazioni di &amp;tempo</translation>
    </message>
    <message>
        <source>Apply to all sections</source>
        <translation>Applica a tutte le sezioni</translation>
    </message>
    <message>
        <source>Italian Tablature</source>
        <translation>Intavolatura italiana</translation>
    </message>
    <message>
        <source>French Tablature</source>
        <translation>Intavolatura francese</translation>
    </message>
    <message>
        <source>Spanish or Guitar Tablature</source>
        <translation>Intavolatura spagnola o per chitarra</translation>
    </message>
    <message>
        <source>Neapolitan Tablature</source>
        <translation>Intavolatura napoletana</translation>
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
        <translation>Stile di intavolatura</translation>
    </message>
    <message>
        <source>German tablature style</source>
        <translation>Stile di intavolatura tedesca</translation>
    </message>
    <message>
        <source>Rhythmic equivalence</source>
        <translation>Equivalenza ritmica</translation>
    </message>
</context>
<context>
    <name>COptsPage3</name>
    <message>
        <source>Note Spacing</source>
        <translation>Spaziatura delle note</translation>
    </message>
    <message>
        <source>&amp;Proportional</source>
        <translation>&amp;Proporzionale</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Moderna</translation>
    </message>
    <message>
        <source>Pac&amp;ked</source>
        <translation>&amp;Compatta</translation>
    </message>
    <message>
        <source>Delete chord displacements</source>
        <translation>Elimina gli spostamenti degli accordi</translation>
    </message>
    <message>
        <source>Apply to all sections</source>
        <translation>Applica a tutte le sezioni</translation>
    </message>
    <message>
        <source>Scaling factors</source>
        <translation>Fattori di scala</translation>
    </message>
    <message>
        <source>Minimum horizontal space between signs (1/100 mm)</source>
        <translation>Spazio orizzontale minimo tra i segni (1/100 mm)</translation>
    </message>
    <message>
        <source>Number of bars per system</source>
        <translation>Numero di battute per sistema</translation>
    </message>
</context>
<context>
    <name>COptsPage4</name>
    <message>
        <source>Staves</source>
        <translation>Righi</translation>
    </message>
    <message>
        <source>&amp;Fatter slurs</source>
        <translation>Legature più &amp;spesse</translation>
    </message>
    <message>
        <source>&amp;Continuo staff</source>
        <translation>Rigo di &amp;continuo</translation>
    </message>
    <message>
        <source>&amp;Words over notes</source>
        <translation>&amp;Parole sopra le note</translation>
    </message>
    <message>
        <source>Stems fixed &amp;up</source>
        <translation>Gambi fissi in a&amp;lto</translation>
    </message>
    <message>
        <source>Stems fixed &amp;down</source>
        <translation>Gambi fissi in &amp;basso</translation>
    </message>
    <message>
        <source>A&amp;pply if there are notes in the other layers</source>
        <translation>Appl&amp;ica se ci sono note nelle altre voci</translation>
    </message>
    <message>
        <source>&amp;Break bar lines between staves</source>
        <translation>Interrompi le s&amp;tanghette tra i righi</translation>
    </message>
    <message>
        <source>Right justify the &amp;last bar</source>
        <translation>Giustifica a destra l&apos;&amp;ultima battuta</translation>
    </message>
    <message>
        <source>&amp;Right justified bars</source>
        <translation>Battute giustificate a &amp;destra</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Rigo</translation>
    </message>
    <message>
        <source>Staff number</source>
        <translation>Numero del rigo</translation>
    </message>
    <message>
        <source>Staff lines</source>
        <translation>Linee del rigo</translation>
    </message>
    <message>
        <source>Gap to next staff (cm)</source>
        <translation>Distanza dal rigo seguente (cm)</translation>
    </message>
    <message>
        <source>Layer number</source>
        <translation>Numero della voce</translation>
    </message>
    <message>
        <source>First system indenting (cm)</source>
        <translation>Rientro del primo sistema (cm)</translation>
    </message>
    <message>
        <source>Endings line height</source>
        <translation>Altezza della linea delle volte</translation>
    </message>
    <message>
        <source>Slur and fork thickness</source>
        <translation>Spessore di legature e forcelle</translation>
    </message>
</context>
<context>
    <name>COptsPage5</name>
    <message>
        <source>Bar Numbers</source>
        <translation>Numeri di battuta</translation>
    </message>
    <message>
        <source>Number on first &amp;bar of every staff</source>
        <translation>Numero sulla prima &amp;battuta di ogni rigo</translation>
    </message>
    <message>
        <source>Number on first &amp;staff of every group</source>
        <translation>Numero sul primo &amp;rigo di ogni gruppo</translation>
    </message>
    <message>
        <source>&amp;Enclose number in a box</source>
        <translation>Numero in un ri&amp;quadro</translation>
    </message>
    <message>
        <source>Apply to all sections</source>
        <translation>Applica a tutte le sezioni</translation>
    </message>
    <message>
        <source>Bar numbering base</source>
        <translation>Base della numerazione</translation>
    </message>
    <message>
        <source>Bar numbering offset</source>
        <translation>Scarto della numerazione</translation>
    </message>
    <message>
        <source>First bar to be marked</source>
        <translation>Prima battuta numerata</translation>
    </message>
</context>
<context>
    <name>COptsPage6</name>
    <message>
        <source>Instrument</source>
        <translation>Strumento</translation>
    </message>
    <message>
        <source>Staff #</source>
        <translation>Rigo n.</translation>
    </message>
    <message>
        <source>&amp;Transcribe</source>
        <translation>&amp;Trascrivi</translation>
    </message>
    <message>
        <source>Tra&amp;nspose &amp;&amp; transcribe</source>
        <translation>Tra&amp;sponi e trascrivi</translation>
    </message>
    <message>
        <source>Modify Custom Tuning</source>
        <translation>Modifica accordatura personalizzata</translation>
    </message>
    <message>
        <source>Delete Tuning</source>
        <translation>Elimina accordatura</translation>
    </message>
    <message>
        <source>First course</source>
        <translation>Primo coro</translation>
    </message>
</context>
<context>
    <name>CPaperDialog</name>
    <message>
        <source>Paper Background</source>
        <translation>Sfondo della carta</translation>
    </message>
    <message>
        <source>Solid color</source>
        <translation>Colore uniforme</translation>
    </message>
    <message>
        <source>White paper</source>
        <translation>Carta bianca</translation>
    </message>
    <message>
        <source>Yellow paper</source>
        <translation>Carta gialla</translation>
    </message>
    <message>
        <source>Cream paper</source>
        <translation>Carta color crema</translation>
    </message>
    <message>
        <source>Rice paper</source>
        <translation>Carta di riso</translation>
    </message>
</context>
<context>
    <name>CPreface</name>
    <message>
        <source>&amp;New Chapter</source>
        <translation>&amp;Nuovo capitolo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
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
        <translation>Voce dell&apos;indice</translation>
    </message>
</context>
<context>
    <name>CPrintOptPage1</name>
    <message>
        <source>Layout</source>
        <translation>Impaginazione</translation>
    </message>
    <message>
        <source>Systems &amp;equally spaced if less than</source>
        <translation>Sistemi &amp;equidistanti se meno del</translation>
    </message>
    <message>
        <source>&amp;Systems vertically aligned</source>
        <translation>&amp;Sistemi allineati verticalmente</translation>
    </message>
    <message>
        <source>&amp;Break staves at last section bar</source>
        <translation>&amp;Interrompi i righi all&apos;ultima battuta della sezione</translation>
    </message>
    <message>
        <source>Print only even pages</source>
        <translation>Stampa solo le pagine pari</translation>
    </message>
    <message>
        <source>Print only odd pages</source>
        <translation>Stampa solo le pagine dispari</translation>
    </message>
    <message>
        <source>Systems</source>
        <translation>Sistemi</translation>
    </message>
    <message>
        <source>Gap between systems (cm)</source>
        <translation>Distanza tra i sistemi (cm)</translation>
    </message>
    <message>
        <source>Systems per page</source>
        <translation>Sistemi per pagina</translation>
    </message>
    <message>
        <source>% of page is blank</source>
        <translation>% della pagina è bianca</translation>
    </message>
    <message>
        <source>% note spacing (global)</source>
        <translation>% di spaziatura delle note (globale)</translation>
    </message>
    <message>
        <source>Gap between title &amp;&amp; staff (mm)</source>
        <translation>Distanza tra titolo e rigo (mm)</translation>
    </message>
    <message>
        <source>Gap between title &amp;&amp; subtitle (1/10 mm)</source>
        <translation>Distanza tra titolo e sottotitolo (1/10 mm)</translation>
    </message>
    <message>
        <source>Gap between staff &amp;&amp; lyrics (mm)</source>
        <translation>Distanza tra rigo e testo cantato (mm)</translation>
    </message>
</context>
<context>
    <name>CPrintOptPage3</name>
    <message>
        <source>&amp;Tablature Font</source>
        <translation>Carattere dell&apos;&amp;intavolatura</translation>
    </message>
    <message>
        <source>T&amp;itle Font</source>
        <translation>Carattere del &amp;titolo</translation>
    </message>
    <message>
        <source>S&amp;ubtitle Font</source>
        <translation>Carattere del s&amp;ottotitolo</translation>
    </message>
    <message>
        <source>&amp;Notes font</source>
        <translation>Carattere delle &amp;note</translation>
    </message>
    <message>
        <source>&amp;Lyrics font</source>
        <translation>Carattere del testo &amp;cantato</translation>
    </message>
    <message>
        <source>&amp;Bar # font</source>
        <translation>Carattere dei numeri di &amp;battuta</translation>
    </message>
    <message>
        <source>&amp;Staff name font</source>
        <translation>Carattere dei nomi dei &amp;righi</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Caratteri</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Notation font</source>
        <translation>Carattere della notazione</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizzata...</translation>
    </message>
    <message>
        <source>Colored tablature</source>
        <translation>Intavolatura a colori</translation>
    </message>
</context>
<context>
    <name>CPrintOptPage4</name>
    <message>
        <source>Print Selection</source>
        <translation>Selezione di stampa</translation>
    </message>
    <message>
        <source>Sections to be printed</source>
        <translation>Sezioni da stampare</translation>
    </message>
    <message>
        <source>Sections not to be printed</source>
        <translation>Sezioni da non stampare</translation>
    </message>
</context>
<context>
    <name>CPrintOptPage5</name>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Footnote on &amp;1st page only</source>
        <translation>Nota a piè di pagina solo sulla &amp;1ª pagina</translation>
    </message>
    <message>
        <source>Footnote to l&amp;eft</source>
        <translation>Nota a piè di pagina a si&amp;nistra</translation>
    </message>
    <message>
        <source>Footnote to r&amp;ight</source>
        <translation>Nota a piè di pagina a d&amp;estra</translation>
    </message>
    <message>
        <source>Page number to &amp;left</source>
        <translation>Numero di pagina a &amp;sinistra</translation>
    </message>
    <message>
        <source>Page number &amp;centered</source>
        <translation>Numero di pagina al &amp;centro</translation>
    </message>
    <message>
        <source>Page number to &amp;right</source>
        <translation>Numero di pagina a &amp;destra</translation>
    </message>
    <message>
        <source>Page number on &amp;top</source>
        <translation>Numero di pagina in a&amp;lto</translation>
    </message>
    <message>
        <source>Editorial notes marked with letters</source>
        <translation>Note editoriali contrassegnate da lettere</translation>
    </message>
    <message>
        <source>Editorial notes all at the end</source>
        <translation>Note editoriali tutte alla fine</translation>
    </message>
    <message>
        <source>Footnote</source>
        <translation>Nota a piè di pagina</translation>
    </message>
    <message>
        <source>Notes&apos; font size</source>
        <translation>Dimensione del carattere delle note</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Numeri di pagina</translation>
    </message>
    <message>
        <source>Page # string</source>
        <translation>Testo del numero di pagina</translation>
    </message>
    <message>
        <source>First page number</source>
        <translation>Numero della prima pagina</translation>
    </message>
    <message>
        <source>Page number font size</source>
        <translation>Dimensione del numero di pagina</translation>
    </message>
    <message>
        <source>Gap between free text &amp;&amp; footnotes (mm)</source>
        <translation>Distanza tra testo libero e note a piè di pagina (mm)</translation>
    </message>
</context>
<context>
    <name>CShowText</name>
    <message>
        <source>Annotations</source>
        <translation>Annotazioni</translation>
    </message>
</context>
<context>
    <name>CText</name>
    <message>
        <source>Add a &amp;blank page after the cover page</source>
        <translation>Aggiungi una pagina &amp;bianca dopo il frontespizio</translation>
    </message>
    <message>
        <source>Add a &amp;page break after the text</source>
        <translation>Aggiungi un&apos;interruzione di &amp;pagina dopo il testo</translation>
    </message>
    <message>
        <source>Paste Special...</source>
        <translation>Incolla speciale...</translation>
    </message>
    <message>
        <source>Insert Object...</source>
        <translation>Inserisci oggetto...</translation>
    </message>
    <message>
        <source>Object P&amp;roperties...</source>
        <translation>P&amp;roprietà dell&apos;oggetto...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
</context>
<context>
    <name>CToc</name>
    <message>
        <source>Header of the Table of Contents</source>
        <translation>Intestazione dell&apos;indice</translation>
    </message>
    <message>
        <source>Table entry font size (pt)</source>
        <translation>Dimensione delle voci dell&apos;indice (pt)</translation>
    </message>
    <message>
        <source>&amp;Generate Table of Contents</source>
        <translation>&amp;Genera l&apos;indice</translation>
    </message>
    <message>
        <source>Include section &amp;subtitle</source>
        <translation>Includi il &amp;sottotitolo della sezione</translation>
    </message>
    <message>
        <source>Table of Contents at &amp;end</source>
        <translation>Indice alla &amp;fine</translation>
    </message>
    <message>
        <source>&amp;Numbered entries</source>
        <translation>Voci &amp;numerate</translation>
    </message>
    <message>
        <source>Print in &amp;two columns</source>
        <translation>Stampa su &amp;due colonne</translation>
    </message>
    <message>
        <source>Add a &amp;blank page after TOC</source>
        <translation>Aggiungi una pagina &amp;bianca dopo l&apos;indice</translation>
    </message>
    <message>
        <source>&amp;Dotted leading lines</source>
        <translation>Linee guida &amp;punteggiate</translation>
    </message>
    <message>
        <source>S&amp;olid leading lines</source>
        <translation>Linee guida c&amp;ontinue</translation>
    </message>
</context>
<context>
    <name>CTranscriptionOpt</name>
    <message>
        <source>&amp;Polyphonic transcription</source>
        <translation>Trascrizione &amp;polifonica</translation>
    </message>
    <message>
        <source>Max &amp;two layers per staff</source>
        <translation>Al massimo &amp;due voci per rigo</translation>
    </message>
    <message>
        <source>Import in a &amp;grand staff</source>
        <translation>Importa in un doppio penta&amp;gramma</translation>
    </message>
    <message>
        <source>Transcription Options</source>
        <translation>Opzioni di trascrizione</translation>
    </message>
    <message>
        <source>Split note</source>
        <translation>Nota di divisione</translation>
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
        <translation>Opzioni della sezione...</translation>
    </message>
    <message>
        <source>Page &amp;&amp; Layout Options...</source>
        <translation>Opzioni di pagina &amp;&amp; impaginazione...</translation>
    </message>
    <message>
        <source>Print Selection...</source>
        <translation>Selezione di stampa...</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Go to previous page</source>
        <translation>Vai alla pagina precedente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Go to next page</source>
        <translation>Vai alla pagina successiva</translation>
    </message>
    <message>
        <source>Toggle One/Two Pages display</source>
        <translation>Alterna la vista a una o due pagine</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Increase magnification of preview page</source>
        <translation>Aumenta l&apos;ingrandimento della pagina di anteprima</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Decrease magnification of preview page</source>
        <translation>Diminuisci l&apos;ingrandimento della pagina di anteprima</translation>
    </message>
    <message>
        <source>Measure Displacement</source>
        <translation>Spostamento battute</translation>
    </message>
    <message>
        <source>Enable measure displacement mode</source>
        <translation>Attiva la modalità di spostamento delle battute</translation>
    </message>
    <message>
        <source>Recompute layout</source>
        <translation>Ricalcola l&apos;impaginazione</translation>
    </message>
    <message>
        <source>Recompute the document layout following the default parameters</source>
        <translation>Ricalcola l&apos;impaginazione del documento secondo i parametri predefiniti</translation>
    </message>
    <message>
        <source>Page &amp;Setup</source>
        <translation>&amp;Imposta pagina</translation>
    </message>
    <message>
        <source>Change the printing options</source>
        <translation>Modifica le opzioni di stampa</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Stampa il documento</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Close Print Preview</source>
        <translation>Chiudi l&apos;anteprima di stampa</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close Tab</source>
        <translation>Chiudi la scheda</translation>
    </message>
</context>
<context>
    <name>CommandCatalog</name>
    <message>
        <source>Keys Only</source>
        <translation>Solo tasti</translation>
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
        <translation type="vanished">Comando</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="vanished">Tasti</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Keys Only</source>
        <translation type="vanished">Solo tasti</translation>
    </message>
    <message>
        <source>A double click in the edit window runs:</source>
        <translation>Un doppio clic nella finestra di modifica esegue:</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(niente)</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuova...</translation>
    </message>
    <message>
        <source>Ren&amp;ame...</source>
        <translation>Rin&amp;omina...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>Ri&amp;pristina</translation>
    </message>
    <message>
        <source>&amp;Toolbars:</source>
        <translation>&amp;Barre degli strumenti:</translation>
    </message>
    <message>
        <source>Custom %1</source>
        <translation>Personalizzata %1</translation>
    </message>
    <message>
        <source>New Toolbar</source>
        <translation>Nuova barra degli strumenti</translation>
    </message>
    <message>
        <source>Toolbar &amp;name:</source>
        <translation>&amp;Nome della barra:</translation>
    </message>
    <message>
        <source>Rename Toolbar</source>
        <translation>Rinomina barra degli strumenti</translation>
    </message>
    <message>
        <source>Delete the toolbar &quot;%1&quot;?</source>
        <translation>Eliminare la barra degli strumenti &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Drag a command onto any toolbar to add its button there. Drag a button along a toolbar to move it, or off the toolbars to remove it. Without this window, hold Alt while you drag a button.</source>
        <translation>Trascina un comando su una barra degli strumenti per aggiungervi il suo pulsante. Trascina un pulsante lungo una barra per spostarlo, o fuori dalle barre per rimuoverlo. Senza questa finestra, tieni premuto Alt mentre trascini un pulsante.</translation>
    </message>
    <message>
        <source>C&amp;ategories:</source>
        <translation>C&amp;ategorie:</translation>
    </message>
    <message>
        <source>Co&amp;mmands:</source>
        <translation>Co&amp;mandi:</translation>
    </message>
    <message>
        <source>A&amp;ssign</source>
        <translation>A&amp;ssegna</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Reset A&amp;ll</source>
        <translation>Ripristina t&amp;utto</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Categoria:</translation>
    </message>
    <message>
        <source>C&amp;urrent keys:</source>
        <translation>&amp;Tasti attuali:</translation>
    </message>
    <message>
        <source>Press &amp;new shortcut key:</source>
        <translation>Premi il &amp;nuovo tasto di scelta rapida:</translation>
    </message>
    <message>
        <source>Currently assigned to: %1</source>
        <translation>Assegnato ora a: %1</translation>
    </message>
    <message>
        <source>%1 is assigned to &quot;%2&quot;.
Assign it to &quot;%3&quot; instead?</source>
        <translation>%1 è assegnato a &quot;%2&quot;.
Assegnarlo invece a &quot;%3&quot;?</translation>
    </message>
    <message>
        <source>Give every command its keys out of the box again?
The keys you assigned are lost.</source>
        <translation>Ridare a ogni comando i tasti predefiniti?
I tasti che hai assegnato andranno persi.</translation>
    </message>
</context>
<context>
    <name>EditWindowKeys</name>
    <message>
        <source>Previous or Next Column</source>
        <translation>Colonna precedente o successiva</translation>
    </message>
    <message>
        <source>Right on a measure&apos;s last column goes just past it, where a note typed adds a column; pressed again, it goes to the next measure</source>
        <translation>Destra sull&apos;ultima colonna di una battuta va appena oltre, dove una nota scritta aggiunge una colonna; premuto di nuovo, va alla battuta seguente</translation>
    </message>
    <message>
        <source>Line or Step Above or Below</source>
        <translation>Linea o grado sopra o sotto</translation>
    </message>
    <message>
        <source>Within the staff: the lines of a tablature staff and its rhythm line, the steps of a staff-notation staff; a click moves the caret to another staff</source>
        <translation>All&apos;interno del rigo: le linee di un rigo di intavolatura e la sua linea del ritmo, i gradi di un rigo mensurale; un clic porta il cursore su un altro rigo</translation>
    </message>
    <message>
        <source>Next Measure</source>
        <translation>Battuta successiva</translation>
    </message>
    <message>
        <source>On the last measure, a new measure is added</source>
        <translation>Sull&apos;ultima battuta ne viene aggiunta una nuova</translation>
    </message>
    <message>
        <source>Note on a Tablature Staff</source>
        <translation>Nota su un rigo di intavolatura</translation>
    </message>
    <message>
        <source>digits or letters</source>
        <translation>cifre o lettere</translation>
    </message>
    <message>
        <source>The fret on the caret&apos;s course, as the tablature style writes it; the caret stays in its column. On the rhythm line a digit writes the rhythm sign</source>
        <translation>Il tasto sul coro del cursore, come lo scrive lo stile di intavolatura; il cursore resta nella sua colonna. Sulla linea del ritmo una cifra scrive il segno ritmico</translation>
    </message>
    <message>
        <source>Note on a Staff-Notation Staff</source>
        <translation>Nota su un rigo mensurale</translation>
    </message>
    <message>
        <source>digits</source>
        <translation>cifre</translation>
    </message>
    <message>
        <source>A note of that value (1 semibreve, 2 minim, 3 crotchet, ...) at the caret&apos;s step. At the end of a measure the caret moves past the new note by itself, ready for the next one: Right then goes to the next measure</source>
        <translation>Una nota di quel valore (1 semibreve, 2 minima, 3 semiminima, ...) sul grado del cursore. Alla fine di una battuta il cursore passa da solo oltre la nuova nota, pronto per la successiva: Destra va allora alla battuta seguente</translation>
    </message>
    <message>
        <source>Next or Previous Syllable</source>
        <translation>Sillaba successiva o precedente</translation>
    </message>
    <message>
        <source>With the lyrics editor open (Edit &gt; Staves &gt; Edit Lyrics); Tab and Enter are typed into the syllable</source>
        <translation>Con l&apos;editor del testo cantato aperto (Modifica &gt; Righi &gt; Modifica il testo cantato); Tab e Invio si scrivono nella sillaba</translation>
    </message>
    <message>
        <source>In the Edit Window</source>
        <translation>Nella finestra di modifica</translation>
    </message>
</context>
<context>
    <name>FontChooser</name>
    <message>
        <source>Regular</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Grassetto corsivo</translation>
    </message>
    <message>
        <source>Western</source>
        <translation>Occidentale</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Simboli</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greco</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Ebraico</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabo</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Baltico</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cirillico</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailandese</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Europa centrale</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Carattere:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>St&amp;ile:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Dimensione:</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effetti</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Barrato</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Sottolineato</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Esempio</translation>
    </message>
    <message>
        <source>Sc&amp;ript:</source>
        <translation>Scri&amp;ttura:</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>&amp;Open in Browser</source>
        <translation>Apri nel &amp;browser</translation>
    </message>
    <message>
        <source>Velmaro Help</source>
        <translation>Guida di Velmaro</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>KeyboardMapDialog</name>
    <message>
        <source>Keyboard Map</source>
        <translation>Mappa della tastiera</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Cerca:</translation>
    </message>
    <message>
        <source>Command, key or description</source>
        <translation>Comando, tasto o descrizione</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Sta&amp;mpa...</translation>
    </message>
</context>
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
        <translation>Salva con n&amp;ome...</translation>
    </message>
    <message>
        <source>Ca&amp;talog...</source>
        <translation>Catalo&amp;go...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Sta&amp;mpa...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Anteprima di stam&amp;pa</translation>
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
        <translation>&amp;Testo all&apos;inizio della sezione...</translation>
    </message>
    <message>
        <source>Text at &amp;End of Section...</source>
        <translation>Testo alla &amp;fine della sezione...</translation>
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
        <translation>Ricalc&amp;ola le travature</translation>
    </message>
    <message>
        <source>&amp;Fill Rhythmic Values</source>
        <translation>Co&amp;mpleta i valori ritmici</translation>
    </message>
    <message>
        <source>Clea&amp;n Rhythmic Values</source>
        <translation>&amp;Pulisci i valori ritmici</translation>
    </message>
    <message>
        <source>Rhythmic Sign &amp;on Main Beat</source>
        <translation>&amp;Segno ritmico sul tempo forte</translation>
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
        <source>&amp;Toolbars</source>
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
        <translation>Perso&amp;nalizza...</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra di &amp;stato</translation>
    </message>
    <message>
        <source>&amp;Measure Attributes Box</source>
        <translation>Riquadro &amp;attributi della battuta</translation>
    </message>
    <message>
        <source>&amp;Note Attributes Box</source>
        <translation>Riquadro attributi della &amp;nota</translation>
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
        <source>&amp;Go To Measure...</source>
        <translation>&amp;Vai alla battuta...</translation>
    </message>
    <message>
        <source>Previous St&amp;aff</source>
        <translation>Rigo prece&amp;dente</translation>
    </message>
    <message>
        <source>Next &amp;Layer</source>
        <translation>V&amp;oce successiva</translation>
    </message>
    <message>
        <source>Previous La&amp;yer</source>
        <translation>Voce preceden&amp;te</translation>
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
        <source>Continuous &amp;Repeat</source>
        <translation>Ripetizione &amp;continua</translation>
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
        <translation>Opzioni di &amp;pagina &amp;&amp; impaginazione...</translation>
    </message>
    <message>
        <source>&amp;Tablature &amp;&amp; Notation Style...</source>
        <translation>Stile di &amp;intavolatura &amp;&amp; notazione...</translation>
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
        <translation>Modalità di modifica della pa&amp;gina</translation>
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
        <translation>S&amp;fondo carta</translation>
    </message>
    <message>
        <source>Edit Window &amp;Colours...</source>
        <translation>Colo&amp;ri della finestra...</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>Li&amp;ngua...</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>F&amp;inestra</translation>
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
    <message>
        <source>Save Se&amp;lection as SVG...</source>
        <translation>Salva se&amp;lezione come SVG...</translation>
    </message>
    <message>
        <source>&amp;Extract Parts...</source>
        <translation>Estrai pa&amp;rti...</translation>
    </message>
    <message>
        <source>P&amp;rinter Setup...</source>
        <translation>Imposta s&amp;tampante...</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>&amp;Set Selection...</source>
        <translation>Imposta se&amp;lezione...</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleziona t&amp;utto</translation>
    </message>
    <message>
        <source>&amp;Insert File...</source>
        <translation>Inserisci &amp;file...</translation>
    </message>
    <message>
        <source>Section Ann&amp;otations...</source>
        <translation>Ann&amp;otazioni della sezione...</translation>
    </message>
    <message>
        <source>Sta&amp;ves</source>
        <translation>Ri&amp;ghi</translation>
    </message>
    <message>
        <source>Me&amp;rge Staves</source>
        <translation>&amp;Unisci righi</translation>
    </message>
    <message>
        <source>E&amp;xplode Staff</source>
        <translation>&amp;Scomponi rigo</translation>
    </message>
    <message>
        <source>Edit Lyrics</source>
        <translation>Modifica il testo cantato</translation>
    </message>
    <message>
        <source>Add Staff Picture...</source>
        <translation>Aggiungi immagine del rigo...</translation>
    </message>
    <message>
        <source>Delete Staff Picture</source>
        <translation>Elimina immagine del rigo</translation>
    </message>
    <message>
        <source>&amp;Layers</source>
        <translation>&amp;Voci</translation>
    </message>
    <message>
        <source>Exchange with Layer #&amp;1</source>
        <translation>Scambia con la voce n. &amp;1</translation>
    </message>
    <message>
        <source>Exchange with Layer #&amp;2</source>
        <translation>Scambia con la voce n. &amp;2</translation>
    </message>
    <message>
        <source>Exchange with Layer #&amp;3</source>
        <translation>Scambia con la voce n. &amp;3</translation>
    </message>
    <message>
        <source>Exchange with Layer #&amp;4</source>
        <translation>Scambia con la voce n. &amp;4</translation>
    </message>
    <message>
        <source>Auto Rebeam</source>
        <translation>Travature automatiche</translation>
    </message>
    <message>
        <source>Replace Notes</source>
        <translation>Sostituisci le note</translation>
    </message>
    <message>
        <source>&amp;Double Rhythmic Values</source>
        <translation>Ra&amp;ddoppia i valori ritmici</translation>
    </message>
    <message>
        <source>&amp;Half Rhythmic Values</source>
        <translation>Dime&amp;zza i valori ritmici</translation>
    </message>
    <message>
        <source>Notation One Octave Hi&amp;gher</source>
        <translation>&amp;Notazione un&apos;ottava più alta</translation>
    </message>
    <message>
        <source>Notation One Octave Lo&amp;wer</source>
        <translation>Notazione un&apos;ottava pi&amp;ù bassa</translation>
    </message>
    <message>
        <source>Colored Tablature Signs</source>
        <translation>Segni di intavolatura colorati</translation>
    </message>
    <message>
        <source>Verif&amp;y Measure Length</source>
        <translation>Verifica la lung&amp;hezza della battuta</translation>
    </message>
    <message>
        <source>Auto Verify Measure Length</source>
        <translation>Verifica automatica della lunghezza della battuta</translation>
    </message>
    <message>
        <source>Default Measure Layout</source>
        <translation>Disposizione predefinita della battuta</translation>
    </message>
    <message>
        <source>Measure Displacement Mode</source>
        <translation>Modalità di spostamento delle battute</translation>
    </message>
    <message>
        <source>Delete Chord Displacements</source>
        <translation>Elimina gli spostamenti degli accordi</translation>
    </message>
    <message>
        <source>Go To Se&amp;ction...</source>
        <translation>Vai alla s&amp;ezione...</translation>
    </message>
    <message>
        <source>Next Sta&amp;ff</source>
        <translation>Rigo suc&amp;cessivo</translation>
    </message>
    <message>
        <source>&amp;Highlight Active Layer</source>
        <translation>Eviden&amp;zia la voce attiva</translation>
    </message>
    <message>
        <source>View Hi&amp;dden Notes</source>
        <translation>&amp;Mostra le note nascoste</translation>
    </message>
    <message>
        <source>Show All Sta&amp;ves</source>
        <translation>Mostra tutti i ri&amp;ghi</translation>
    </message>
    <message>
        <source>H&amp;ide Staff</source>
        <translation>Nascondi i&amp;l rigo</translation>
    </message>
    <message>
        <source>&amp;Change Instrument...</source>
        <translation>&amp;Cambia strumento...</translation>
    </message>
    <message>
        <source>Play Repeat Si&amp;gns</source>
        <translation>&amp;Esegui i ritornelli</translation>
    </message>
    <message>
        <source>Play Sections in &amp;Sequence</source>
        <translation>Riproduci le sezioni in &amp;sequenza</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Next Printed Line</source>
        <translation>Riga di stampa successiva</translation>
    </message>
    <message>
        <source>Previous Printed Line</source>
        <translation>Riga di stampa precedente</translation>
    </message>
    <message>
        <source>MIDI Tempo</source>
        <translation>Tempo MIDI</translation>
    </message>
    <message>
        <source>Go to Start</source>
        <translation>Vai all&apos;inizio</translation>
    </message>
    <message>
        <source>Go to End</source>
        <translation>Vai alla fine</translation>
    </message>
    <message>
        <source>Move Note to Next Column</source>
        <translation>Sposta la nota nella colonna successiva</translation>
    </message>
    <message>
        <source>Move Note to Previous Column</source>
        <translation>Sposta la nota nella colonna precedente</translation>
    </message>
    <message>
        <source>Move Note to Line Above</source>
        <translation>Sposta la nota sulla linea sopra</translation>
    </message>
    <message>
        <source>Move Note to Line Below</source>
        <translation>Sposta la nota sulla linea sotto</translation>
    </message>
    <message>
        <source>Insert Column</source>
        <translation>Inserisci colonna</translation>
    </message>
    <message>
        <source>Move Note Down</source>
        <translation>Sposta la nota in basso</translation>
    </message>
    <message>
        <source>Move Note Up</source>
        <translation>Sposta la nota in alto</translation>
    </message>
    <message>
        <source>Move Staff Up</source>
        <translation>Sposta il rigo in alto</translation>
    </message>
    <message>
        <source>Move Staff Down</source>
        <translation>Sposta il rigo in basso</translation>
    </message>
    <message>
        <source>Shift Notes Right</source>
        <translation>Sposta le note a destra</translation>
    </message>
    <message>
        <source>Shift Notes Left</source>
        <translation>Sposta le note a sinistra</translation>
    </message>
    <message>
        <source>Displace Chord Left</source>
        <translation>Sposta l&apos;accordo a sinistra</translation>
    </message>
    <message>
        <source>Displace Chord Right</source>
        <translation>Sposta l&apos;accordo a destra</translation>
    </message>
    <message>
        <source>Displace Chord Left in Time</source>
        <translation>Sposta l&apos;accordo a sinistra nel tempo</translation>
    </message>
    <message>
        <source>Displace Chord Right in Time</source>
        <translation>Sposta l&apos;accordo a destra nel tempo</translation>
    </message>
    <message>
        <source>Se&amp;lect All</source>
        <translation>Seleziona t&amp;utto</translation>
    </message>
    <message>
        <source>S&amp;ections...</source>
        <translation>S&amp;ezioni...</translation>
    </message>
    <message>
        <source>&amp;Add New Section...</source>
        <translation>&amp;Aggiungi nuova sezione...</translation>
    </message>
    <message>
        <source>&amp;Insert New Section...</source>
        <translation>&amp;Inserisci nuova sezione...</translation>
    </message>
    <message>
        <source>Copy Section</source>
        <translation>Copia sezione</translation>
    </message>
    <message>
        <source>Section A&amp;nnotations...</source>
        <translation>A&amp;nnotazioni della sezione...</translation>
    </message>
    <message>
        <source>Sta&amp;ves...</source>
        <translation>&amp;Righi...</translation>
    </message>
    <message>
        <source>&amp;Explode Staff</source>
        <translation>&amp;Scomponi rigo</translation>
    </message>
    <message>
        <source>Edit Lyrics on Page</source>
        <translation>Modifica il testo cantato sulla pagina</translation>
    </message>
    <message>
        <source>La&amp;yers...</source>
        <translation>&amp;Voci...</translation>
    </message>
    <message>
        <source>&amp;Add Layer</source>
        <translation>&amp;Aggiungi voce</translation>
    </message>
    <message>
        <source>&amp;Delete Layer</source>
        <translation>&amp;Elimina voce</translation>
    </message>
    <message>
        <source>Exchange with Layer #1</source>
        <translation>Scambia con la voce n. 1</translation>
    </message>
    <message>
        <source>Exchange with Layer #2</source>
        <translation>Scambia con la voce n. 2</translation>
    </message>
    <message>
        <source>Exchange with Layer #3</source>
        <translation>Scambia con la voce n. 3</translation>
    </message>
    <message>
        <source>Exchange with Layer #4</source>
        <translation>Scambia con la voce n. 4</translation>
    </message>
    <message>
        <source>&amp;Bars...</source>
        <translation>&amp;Battute...</translation>
    </message>
    <message>
        <source>&amp;Insert New Bar</source>
        <translation>&amp;Inserisci nuova battuta</translation>
    </message>
    <message>
        <source>&amp;Delete Bar</source>
        <translation>&amp;Elimina battuta</translation>
    </message>
    <message>
        <source>&amp;Join To Left Bar</source>
        <translation>&amp;Unisci alla battuta a sinistra</translation>
    </message>
    <message>
        <source>&amp;Split Bar</source>
        <translation>&amp;Dividi battuta</translation>
    </message>
    <message>
        <source>&amp;Rebeam Notes</source>
        <translation>Ricalc&amp;ola le travature</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Sovrapponi</translation>
    </message>
    <message>
        <source>&amp;Tile Horizontally</source>
        <translation>Affianca &amp;orizzontalmente</translation>
    </message>
    <message>
        <source>Tile &amp;Vertically</source>
        <translation>Affianca &amp;verticalmente</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>Disponi &amp;icone</translation>
    </message>
    <message>
        <source>&amp;Manage Windows...</source>
        <translation>&amp;Gestisci finestre...</translation>
    </message>
    <message>
        <source>P&amp;lay</source>
        <translation>&amp;Riproduci</translation>
    </message>
</context>
<context>
    <name>ManageWindowsDialog</name>
    <message>
        <source>&amp;Activate</source>
        <translation>&amp;Attiva</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Close Window(s)</source>
        <translation>&amp;Chiudi finestre</translation>
    </message>
    <message>
        <source>Manage Windows</source>
        <translation>Gestisci finestre</translation>
    </message>
</context>
<context>
    <name>MidiProgramNames</name>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation>Pianoforte a coda acustico</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>Pianoforte acustico brillante</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>Pianoforte a coda elettrico</translation>
    </message>
    <message>
        <source>Honky-Tonk Piano</source>
        <translation>Pianoforte honky-tonk</translation>
    </message>
    <message>
        <source>Piano Rhodes</source>
        <translation>Pianoforte Rhodes</translation>
    </message>
    <message>
        <source>Chorused Piano</source>
        <translation>Pianoforte con chorus</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Clavicembalo</translation>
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
        <translation>Campanelli</translation>
    </message>
    <message>
        <source>Carillon</source>
        <translation>Carillon</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibrafono</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Xilofono</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>Campane tubolari</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Salterio</translation>
    </message>
    <message>
        <source>Hammond Organ</source>
        <translation>Organo Hammond</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Organo percussivo</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Organo rock</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Organo da chiesa</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Armonium</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Fisarmonica</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Armonica a bocca</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Fisarmonica da tango</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Chitarra acustica (nylon)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>Chitarra acustica (acciaio)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>Chitarra elettrica (jazz)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>Chitarra elettrica (pulita)</translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation>Chitarra elettrica (smorzata)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Chitarra overdrive</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Chitarra distorta</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Armonici di chitarra</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>Basso acustico</translation>
    </message>
    <message>
        <source>Electric Bass (fingered)</source>
        <translation>Basso elettrico (dita)</translation>
    </message>
    <message>
        <source>Electric Bass (picked)</source>
        <translation>Basso elettrico (plettro)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Basso fretless</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Basso slap 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Basso slap 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Basso sintetico 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Basso sintetico 2</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violino</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Violoncello</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>Contrabbasso</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Archi in tremolo</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Archi pizzicati</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Arpa orchestrale</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Timpani</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Insieme d&apos;archi 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Insieme d&apos;archi 2</translation>
    </message>
    <message>
        <source>Synth Strings 1</source>
        <translation>Archi sintetici 1</translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation>Archi sintetici 2</translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>Coro «aah»</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>Voce «ooh»</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>Voce sintetica</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Colpo d&apos;orchestra</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Tromba</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Trombone</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Tromba con sordina</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Corno francese</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Sezione di ottoni</translation>
    </message>
    <message>
        <source>Synth Brass 1</source>
        <translation>Ottoni sintetici 1</translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation>Ottoni sintetici 2</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Sax soprano</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Sax contralto</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Sax tenore</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Sax baritono</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Oboe</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Corno inglese</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Fagotto</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Clarinetto</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Ottavino</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Flauto</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Flauto dolce</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Flauto di Pan</translation>
    </message>
    <message>
        <source>Blown Bottle</source>
        <translation>Bottiglia soffiata</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Fischietto</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Ocarina</translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation>Solista 1 (onda quadra)</translation>
    </message>
    <message>
        <source>Lead 2 (sawtooth)</source>
        <translation>Solista 2 (dente di sega)</translation>
    </message>
    <message>
        <source>Lead 3 (calliope)</source>
        <translation>Solista 3 (calliope)</translation>
    </message>
    <message>
        <source>Lead 4 (chiff)</source>
        <translation>Solista 4 (chiff)</translation>
    </message>
    <message>
        <source>Lead 5 (charang)</source>
        <translation>Solista 5 (charang)</translation>
    </message>
    <message>
        <source>Lead 6 (voice)</source>
        <translation>Solista 6 (voce)</translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation>Solista 7 (quinte)</translation>
    </message>
    <message>
        <source>Lead 8 (bass + lead)</source>
        <translation>Solista 8 (basso + solista)</translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation>Tappeto 1 (new age)</translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation>Tappeto 2 (caldo)</translation>
    </message>
    <message>
        <source>Pad 3 (polysynth)</source>
        <translation>Tappeto 3 (polysynth)</translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation>Tappeto 4 (coro)</translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation>Tappeto 5 (ad arco)</translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation>Tappeto 6 (metallico)</translation>
    </message>
    <message>
        <source>Pad 7 (halo)</source>
        <translation>Tappeto 7 (alone)</translation>
    </message>
    <message>
        <source>Pad 8 (sweep)</source>
        <translation>Tappeto 8 (sweep)</translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation>Effetto 1 (pioggia)</translation>
    </message>
    <message>
        <source>FX 2 (soundtrack)</source>
        <translation>Effetto 2 (colonna sonora)</translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation>Effetto 3 (cristallo)</translation>
    </message>
    <message>
        <source>FX 4 (atmosphere)</source>
        <translation>Effetto 4 (atmosfera)</translation>
    </message>
    <message>
        <source>FX 5 (brightness)</source>
        <translation>Effetto 5 (luminosità)</translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation>Effetto 6 (goblin)</translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation>Effetto 7 (echi)</translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation>Effetto 8 (fantascienza)</translation>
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
        <translation>Cornamusa</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Violino popolare</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shanai</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>Campanellini</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogo</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Steel drum</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Blocco di legno</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Tamburo taiko</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Tom melodico</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>Batteria sintetica</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Piatto al contrario</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Rumore dei tasti della chitarra</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Rumore del respiro</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Riva del mare</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Cinguettio</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Squillo del telefono</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Elicottero</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Applausi</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Sparo</translation>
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
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>NoteAttribButton</name>
    <message>
        <source>Sharp-like double cross</source>
        <translation>Doppia croce simile al diesis</translation>
    </message>
    <message>
        <source>Plus sign</source>
        <translation>Segno più</translation>
    </message>
    <message>
        <source>Diagonal cross</source>
        <translation>Croce diagonale</translation>
    </message>
    <message>
        <source>Comma below</source>
        <translation>Virgola sotto</translation>
    </message>
    <message>
        <source>Raised comma</source>
        <translation>Virgola in alto</translation>
    </message>
    <message>
        <source>Arc below</source>
        <translation>Arco sotto</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Parentesi tonda aperta</translation>
    </message>
    <message>
        <source>Caret pointing up</source>
        <translation>Accento circonflesso verso l&apos;alto</translation>
    </message>
    <message>
        <source>Caret pointing down</source>
        <translation>Accento circonflesso verso il basso</translation>
    </message>
    <message>
        <source>Tilde</source>
        <translation>Tilde</translation>
    </message>
    <message>
        <source>Slash between two dots</source>
        <translation>Barra tra due punti</translation>
    </message>
    <message>
        <source>Double cross of diagonal strokes</source>
        <translation>Doppia croce di tratti obliqui</translation>
    </message>
    <message>
        <source>Short rising stroke</source>
        <translation>Breve tratto ascendente</translation>
    </message>
    <message>
        <source>Asterisk</source>
        <translation>Asterisco</translation>
    </message>
    <message>
        <source>Vertical stroke with a short bar on its left</source>
        <translation>Tratto verticale con una breve barra a sinistra</translation>
    </message>
    <message>
        <source>One dot</source>
        <translation>Un punto</translation>
    </message>
    <message>
        <source>Two dots one above the other</source>
        <translation>Due punti uno sopra l&apos;altro</translation>
    </message>
    <message>
        <source>Three dots in a triangle</source>
        <translation>Tre punti a triangolo</translation>
    </message>
    <message>
        <source>Four dots in a square</source>
        <translation>Quattro punti a quadrato</translation>
    </message>
    <message>
        <source>Two dots side by side</source>
        <translation>Due punti affiancati</translation>
    </message>
    <message>
        <source>Digit 2 drawn in dots</source>
        <translation>Cifra 2 disegnata a punti</translation>
    </message>
    <message>
        <source>Digit 4 drawn in dots</source>
        <translation>Cifra 4 disegnata a punti</translation>
    </message>
    <message>
        <source>Digit 5 drawn in dots</source>
        <translation>Cifra 5 disegnata a punti</translation>
    </message>
    <message>
        <source>Digit 6 drawn in dots</source>
        <translation>Cifra 6 disegnata a punti</translation>
    </message>
    <message>
        <source>Remove the ornament</source>
        <translation>Rimuovi l&apos;abbellimento</translation>
    </message>
    <message>
        <source>Ornament to the other side of the letter</source>
        <translation>Abbellimento dall&apos;altro lato della lettera</translation>
    </message>
    <message>
        <source>Trill</source>
        <translation>Trillo</translation>
    </message>
    <message>
        <source>Short wavy line</source>
        <translation>Breve linea ondulata</translation>
    </message>
    <message>
        <source>Mordent</source>
        <translation>Mordente</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Gruppetto</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Accento</translation>
    </message>
    <message>
        <source>Wedge opening upwards</source>
        <translation>Cuneo aperto verso l&apos;alto</translation>
    </message>
    <message>
        <source>Wedge opening downwards</source>
        <translation>Cuneo aperto verso il basso</translation>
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
        <translation>Rimuovi il segno</translation>
    </message>
    <message>
        <source>Sign to the other side of the note</source>
        <translation>Segno dall&apos;altro lato della nota</translation>
    </message>
    <message>
        <source>Left-hand finger 1</source>
        <translation>Mano sinistra: dito 1</translation>
    </message>
    <message>
        <source>Left-hand finger 2</source>
        <translation>Mano sinistra: dito 2</translation>
    </message>
    <message>
        <source>Left-hand finger 3</source>
        <translation>Mano sinistra: dito 3</translation>
    </message>
    <message>
        <source>Left-hand finger 4</source>
        <translation>Mano sinistra: dito 4</translation>
    </message>
    <message>
        <source>Right hand: stroke</source>
        <translation>Mano destra: trattino</translation>
    </message>
    <message>
        <source>Right hand: one dot</source>
        <translation>Mano destra: un punto</translation>
    </message>
    <message>
        <source>Right hand: two dots</source>
        <translation>Mano destra: due punti</translation>
    </message>
    <message>
        <source>Right hand: three dots</source>
        <translation>Mano destra: tre punti</translation>
    </message>
    <message>
        <source>Remove the fingering</source>
        <translation>Rimuovi la diteggiatura</translation>
    </message>
    <message>
        <source>Left-hand finger 0</source>
        <translation>Mano sinistra: dito 0</translation>
    </message>
    <message>
        <source>Left hand: small circle</source>
        <translation>Mano sinistra: cerchietto</translation>
    </message>
    <message>
        <source>Right hand: p</source>
        <translation>Mano destra: p</translation>
    </message>
    <message>
        <source>Right hand: i</source>
        <translation>Mano destra: i</translation>
    </message>
    <message>
        <source>Right hand: m</source>
        <translation>Mano destra: m</translation>
    </message>
    <message>
        <source>Right hand: a</source>
        <translation>Mano destra: a</translation>
    </message>
    <message>
        <source>Slur above</source>
        <translation>Legatura sopra</translation>
    </message>
    <message>
        <source>Slur below</source>
        <translation>Legatura sotto</translation>
    </message>
    <message>
        <source>Triplet slur above</source>
        <translation>Legatura di terzina sopra</translation>
    </message>
    <message>
        <source>Slanting line</source>
        <translation>Linea obliqua</translation>
    </message>
    <message>
        <source>Move the end of a span</source>
        <translation>Sposta la fine di un tratto</translation>
    </message>
    <message>
        <source>Change the curvature of a span</source>
        <translation>Cambia la curvatura di un tratto</translation>
    </message>
    <message>
        <source>Left square bracket</source>
        <translation>Parentesi quadra aperta</translation>
    </message>
    <message>
        <source>Right square bracket</source>
        <translation>Parentesi quadra chiusa</translation>
    </message>
    <message>
        <source>Remove a span</source>
        <translation>Rimuovi un tratto</translation>
    </message>
    <message>
        <source>Curved vertical bracket</source>
        <translation>Parentesi verticale curva</translation>
    </message>
    <message>
        <source>Straight vertical line</source>
        <translation>Linea verticale diritta</translation>
    </message>
    <message>
        <source>Triplet slur below</source>
        <translation>Legatura di terzina sotto</translation>
    </message>
    <message>
        <source>Diminuendo fork</source>
        <translation>Forcella di diminuendo</translation>
    </message>
    <message>
        <source>Crescendo fork</source>
        <translation>Forcella di crescendo</translation>
    </message>
    <message>
        <source>Square bracket above</source>
        <translation>Parentesi quadra sopra</translation>
    </message>
    <message>
        <source>String 0 in a circle</source>
        <translation>Corda 0 in un cerchio</translation>
    </message>
    <message>
        <source>String 1 in a circle</source>
        <translation>Corda 1 in un cerchio</translation>
    </message>
    <message>
        <source>String 2 in a circle</source>
        <translation>Corda 2 in un cerchio</translation>
    </message>
    <message>
        <source>String 3 in a circle</source>
        <translation>Corda 3 in un cerchio</translation>
    </message>
    <message>
        <source>String 4 in a circle</source>
        <translation>Corda 4 in un cerchio</translation>
    </message>
    <message>
        <source>String 5 in a circle</source>
        <translation>Corda 5 in un cerchio</translation>
    </message>
    <message>
        <source>String 6 in a circle</source>
        <translation>Corda 6 in un cerchio</translation>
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
        <translation>Arpeggio con freccia in su</translation>
    </message>
    <message>
        <source>Arpeggio with an arrow down</source>
        <translation>Arpeggio con freccia in giù</translation>
    </message>
    <message>
        <source>Sign of congruence</source>
        <translation>Segno di congruenza</translation>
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
        <translation>Rimuovi il segno</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Diesis</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Bemolle</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>Bequadro</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Più</translation>
    </message>
    <message>
        <source>Minus stroke</source>
        <translation>Tratto meno</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Print Selection</source>
        <translation>Selezione di stampa</translation>
    </message>
    <message>
        <source>Print to File</source>
        <translation>Stampa su file</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>File PDF (*.pdf);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Only One</source>
        <translation>Solo uno</translation>
    </message>
    <message>
        <source>Lower Tray</source>
        <translation>Cassetto inferiore</translation>
    </message>
    <message>
        <source>Middle Tray</source>
        <translation>Cassetto centrale</translation>
    </message>
    <message>
        <source>Manual Feed</source>
        <translation>Alimentazione manuale</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Busta</translation>
    </message>
    <message>
        <source>Manual Envelope Feed</source>
        <translation>Alimentazione manuale buste</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>Trattore</translation>
    </message>
    <message>
        <source>Small Format</source>
        <translation>Formato piccolo</translation>
    </message>
    <message>
        <source>Large Format</source>
        <translation>Formato grande</translation>
    </message>
    <message>
        <source>Large Capacity</source>
        <translation>Alta capacità</translation>
    </message>
    <message>
        <source>Cassette</source>
        <translation>Cassetta</translation>
    </message>
    <message>
        <source>Form Source</source>
        <translation>Origine modulo</translation>
    </message>
    <message>
        <source>Custom Source</source>
        <translation>Origine personalizzata</translation>
    </message>
    <message>
        <source>Automatically Select</source>
        <translation>Selezione automatica</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Imposta stampante</translation>
    </message>
    <message>
        <source>The Section Options dialog is missing.</source>
        <translation>Manca la finestra Opzioni della sezione.</translation>
    </message>
    <message>
        <source>The Page &amp; Layout Options dialog is missing.</source>
        <translation>Manca la finestra Opzioni di pagina &amp; impaginazione.</translation>
    </message>
    <message>
        <source>The Print Selection dialog is missing.</source>
        <translation>Manca la finestra Selezione di stampa.</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Opzioni &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Opzioni &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Stam&amp;pa</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>&amp;File di output:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>P&amp;roprietà</translation>
    </message>
</context>
<context>
    <name>SpanPage</name>
    <message>
        <source>This staff has no spans yet</source>
        <translation>Questo rigo non ha ancora legature né linee</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>s. %1</source>
        <comment>staff number</comment>
        <translation>r. %1</translation>
    </message>
    <message>
        <source>l. %1</source>
        <comment>layer number</comment>
        <translation>v. %1</translation>
    </message>
    <message>
        <source>b. %1</source>
        <comment>bar number</comment>
        <translation>b. %1</translation>
    </message>
    <message>
        <source>p. %1</source>
        <comment>page number</comment>
        <translation>p. %1</translation>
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
Documento VELMARO
File VELMARO 3.0 (*.qv3)
.qv3
VelmarFileType
Tipo di file VELMARO 3.0</translation>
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

File VELMARO 2.1 (*.qv2)
.qv2
Velmar2.1FileType
Tipo di file VELMARO 2.1</translation>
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

Modelli VELMARO (*.qvt)
.qvt
VelmarTemplFileType
Tipo di file modello VELMARO</translation>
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

File TAB (*.tab)
.tab
TABFileType
Tipo di file TAB</translation>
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

File MIDI (*.mid)
.mid
MIDIFileType
Tipo di file MIDI</translation>
    </message>
    <message>
        <source>VELMARO Lute Tablature Editor v</source>
        <comment>103</comment>
        <translation>VELMARO Editor di intavolature per liuto v</translation>
    </message>
    <message>
        <source>Set MIDI playback options
MIDI Options</source>
        <comment>32806</comment>
        <translation type="vanished">Imposta le opzioni di riproduzione MIDI
Opzioni MIDI</translation>
    </message>
    <message>
        <source>Add a tablature staff
Add Tablature Staff</source>
        <comment>32819</comment>
        <translation type="vanished">Aggiunge un rigo di intavolatura
Aggiungi rigo di intavolatura</translation>
    </message>
    <message>
        <source>Delete current staff
Delete Staff</source>
        <comment>32820</comment>
        <translation type="vanished">Elimina il rigo corrente
Elimina rigo</translation>
    </message>
    <message>
        <source>Select next staff
Next Staff</source>
        <comment>32821</comment>
        <translation type="vanished">Seleziona il rigo successivo
Rigo successivo</translation>
    </message>
    <message>
        <source>Select previous staff
Previous Staff</source>
        <comment>32822</comment>
        <translation type="vanished">Seleziona il rigo precedente
Rigo precedente</translation>
    </message>
    <message>
        <source>Save current selection as an SVG picture
Save Selection as SVG</source>
        <comment>32824</comment>
        <translation type="vanished">Salva la selezione corrente come immagine SVG
Salva selezione come SVG</translation>
    </message>
    <message>
        <source>Add a mensural staff
Add Mensural Staff</source>
        <comment>32826</comment>
        <translation type="vanished">Aggiunge un rigo mensurale
Aggiungi rigo mensurale</translation>
    </message>
    <message>
        <source>Check the length of the measure against the meter and the corresponding measures of other staves
Verify Measure Lengths</source>
        <comment>32835</comment>
        <translation type="vanished">Confronta la lunghezza della battuta con il metro e con le battute corrispondenti degli altri righi
Verifica la lunghezza delle battute</translation>
    </message>
    <message>
        <source>Hide current staff</source>
        <comment>32837</comment>
        <translation type="vanished">Nasconde il rigo corrente</translation>
    </message>
    <message>
        <source>Show all hidden staves</source>
        <comment>32838</comment>
        <translation type="vanished">Mostra tutti i righi nascosti</translation>
    </message>
    <message>
        <source>Add a layer to the current staff
Add Layer</source>
        <comment>32839</comment>
        <translation type="vanished">Aggiunge una voce al rigo corrente
Aggiungi voce</translation>
    </message>
    <message>
        <source>Delete the current layer
Delete Layer</source>
        <comment>32840</comment>
        <translation type="vanished">Elimina la voce corrente
Elimina voce</translation>
    </message>
    <message>
        <source>Select previous layer</source>
        <comment>32841</comment>
        <translation type="vanished">Seleziona la voce precedente</translation>
    </message>
    <message>
        <source>Select next layer</source>
        <comment>32842</comment>
        <translation type="vanished">Seleziona la voce successiva</translation>
    </message>
    <message>
        <source>Evidentiate the active layer</source>
        <comment>32843</comment>
        <translation type="vanished">Evidenzia la voce attiva</translation>
    </message>
    <message>
        <source>Recalculate the note beaming according to the meter
Rebeam Notes</source>
        <comment>32868</comment>
        <translation type="vanished">Ricalcola le travature delle note secondo il metro
Ricalcola le travature</translation>
    </message>
    <message>
        <source>Beam notes on the fly</source>
        <comment>32869</comment>
        <translation type="vanished">Unisce le note con le travature durante la scrittura</translation>
    </message>
    <message>
        <source>View all hidden notes</source>
        <comment>32879</comment>
        <translation type="vanished">Mostra tutte le note nascoste</translation>
    </message>
    <message>
        <source>Replace existent notes when pasting</source>
        <comment>32881</comment>
        <translation type="vanished">Sostituisce le note esistenti quando si incolla</translation>
    </message>
    <message>
        <source>Plays the repeat signs</source>
        <comment>32886</comment>
        <translation type="vanished">Esegue i segni di ritornello</translation>
    </message>
    <message>
        <source>Put each layer of the current staff in a staff by its own</source>
        <comment>32887</comment>
        <translation type="vanished">Mette ogni voce del rigo corrente in un rigo a sé</translation>
    </message>
    <message>
        <source>Merge more staves in a single multilayer staff</source>
        <comment>32888</comment>
        <translation type="vanished">Unisce più righi in un unico rigo a più voci</translation>
    </message>
    <message>
        <source>Annotations to the current section (will not print)
Section Annotations</source>
        <comment>32890</comment>
        <translation type="vanished">Annotazioni alla sezione corrente (non vengono stampate)
Annotazioni della sezione</translation>
    </message>
    <message>
        <source>Choose the default MIDI playback device</source>
        <comment>32897</comment>
        <translation type="vanished">Sceglie il dispositivo predefinito di riproduzione MIDI</translation>
    </message>
    <message>
        <source>Start MIDI playback of the current section
Play</source>
        <comment>32957</comment>
        <translation type="vanished">Avvia la riproduzione MIDI della sezione corrente
Riproduci</translation>
    </message>
    <message>
        <source>Pause MIDI playback of the current section
Pause</source>
        <comment>32959</comment>
        <translation type="vanished">Mette in pausa la riproduzione MIDI della sezione corrente
Pausa</translation>
    </message>
    <message>
        <source>Stop MIDI playback of the current section
Stop</source>
        <comment>32961</comment>
        <translation type="vanished">Ferma la riproduzione MIDI della sezione corrente
Ferma</translation>
    </message>
    <message>
        <source>Delete all custom notes displacements in the current section</source>
        <comment>32988</comment>
        <translation type="vanished">Elimina tutti gli spostamenti personalizzati delle note nella sezione corrente</translation>
    </message>
    <message>
        <source>Toggle edit lyrics mode
Edit lyrics</source>
        <comment>32998</comment>
        <translation type="vanished">Attiva o disattiva la modifica del testo cantato
Modifica il testo cantato</translation>
    </message>
    <message>
        <source>Add a picture in front of the current staff</source>
        <comment>33000</comment>
        <translation type="vanished">Aggiunge un&apos;immagine davanti al rigo corrente</translation>
    </message>
    <message>
        <source>Delete the picture in front of the current staff</source>
        <comment>33001</comment>
        <translation type="vanished">Elimina l&apos;immagine davanti al rigo corrente</translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #1</source>
        <comment>33044</comment>
        <translation type="vanished">Scambia la nota corrente o le battute selezionate con il contenuto della voce n. 1</translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #2</source>
        <comment>33045</comment>
        <translation type="vanished">Scambia la nota corrente o le battute selezionate con il contenuto della voce n. 2</translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #3</source>
        <comment>33046</comment>
        <translation type="vanished">Scambia la nota corrente o le battute selezionate con il contenuto della voce n. 3</translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #4</source>
        <comment>33047</comment>
        <translation type="vanished">Scambia la nota corrente o le battute selezionate con il contenuto della voce n. 4</translation>
    </message>
    <message>
        <source>Open a dialog box with a catalog of Velmaro files</source>
        <comment>33139</comment>
        <translation type="vanished">Apre una finestra con un catalogo di file di Velmaro</translation>
    </message>
    <message>
        <source>All VELMARO files (*.qv3, *.qv2, *.qvt, *.tab, *.mid)</source>
        <comment>37734</comment>
        <translation>Tutti i file VELMARO (*.qv3, *.qv2, *.qvt, *.tab, *.mid)</translation>
    </message>
    <message>
        <source>Folders in catalog</source>
        <comment>37736</comment>
        <translation>Cartelle nel catalogo</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>37737</comment>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <comment>37738</comment>
        <translation>Sottotitolo</translation>
    </message>
    <message>
        <source>Author</source>
        <comment>37739</comment>
        <translation>Autore</translation>
    </message>
    <message>
        <source>Footnote</source>
        <comment>37740</comment>
        <translation>Nota a piè di pagina</translation>
    </message>
    <message>
        <source>Path</source>
        <comment>37741</comment>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Modified</source>
        <comment>37742</comment>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>Annotations</source>
        <comment>37743</comment>
        <translation>Annotazioni</translation>
    </message>
    <message>
        <source>VELMARO - Lute Tablature Editor</source>
        <comment>57344</comment>
        <translation>VELMARO - Editor di intavolature per liuto</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>61440</comment>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <comment>61700</comment>
        <translation>Impossibile creare un documento vuoto.</translation>
    </message>
    <message>
        <source>The file %1 is version %2
Velmaro is version %3
Please install the DLL matching the current Velmaro version</source>
        <comment>38100</comment>
        <translation>Il file %1 è della versione %2
Velmaro è della versione %3
Installare la DLL corrispondente alla versione corrente di Velmaro</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <comment>38102</comment>
        <translation>Salvare le modifiche a %1?</translation>
    </message>
    <message>
        <source>Insert File</source>
        <comment>38103</comment>
        <translation>Inserisci file</translation>
    </message>
    <message>
        <source>The help page %1 could not be opened.</source>
        <comment>38120</comment>
        <translation>Impossibile aprire la pagina della guida %1.</translation>
    </message>
    <message>
        <source>Files that could not be read: %1. They are left out of the catalog.</source>
        <comment>38131</comment>
        <translation>File che non è stato possibile leggere: %1. Non sono inclusi nel catalogo.</translation>
    </message>
</context>
<context>
    <name>StringTable/applyoptions</name>
    <message>
        <source>There are values too small in tablature
to perform the required rhythmic conversion.
All note values will be doubled</source>
        <comment>37653</comment>
        <translation>Nell&apos;intavolatura ci sono valori troppo piccoli
per eseguire la conversione ritmica richiesta.
Tutti i valori delle note saranno raddoppiati</translation>
    </message>
    <message>
        <source>There are values too large in tablature
to perform the required rhythmic conversion.
All note values will be halved</source>
        <comment>37654</comment>
        <translation>Nell&apos;intavolatura ci sono valori troppo grandi
per eseguire la conversione ritmica richiesta.
Tutti i valori delle note saranno dimezzati</translation>
    </message>
    <message>
        <source>The note values cannot be converted:
the section uses both the longest and the shortest sign.
The rhythmic relation stays as it was.</source>
        <comment>37655</comment>
        <translation>I valori delle note non possono essere convertiti:
la sezione usa sia il segno più lungo sia il più breve.
Il rapporto ritmico resta invariato.</translation>
    </message>
    <message>
        <source>The new instrument of staff %1 has no course for some notes of measures %2.
Yes changes the instrument all the same; No keeps the old one.</source>
        <comment>38744</comment>
        <extracomment>The Instrument page&apos;s new tuning lacks courses that notes use: %1 is the staff&apos;s number, %2 the measures, as &quot;2, 5 to 9&quot;</extracomment>
        <translation>Il nuovo strumento del rigo %1 non ha un coro per alcune note delle battute %2.
Sì cambia comunque lo strumento; No mantiene quello precedente.</translation>
    </message>
    <message>
        <source>The new instrument of staff %1 has no course for some notes of measure %2.
Yes changes the instrument all the same; No keeps the old one.</source>
        <comment>38790</comment>
        <extracomment>The same for the notes of a single measure: %2 is its number</extracomment>
        <translation>Il nuovo strumento del rigo %1 non ha un coro per alcune note della battuta %2.
Sì cambia comunque lo strumento; No mantiene quello precedente.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>38791</comment>
        <extracomment>A run of measures in the list of the message above: &quot;5 to 9&quot;</extracomment>
        <translation>da %1 a %2</translation>
    </message>
</context>
<context>
    <name>StringTable/bar</name>
    <message>
        <source>Measures with triplet slurs must be edited manually</source>
        <comment>37647</comment>
        <translation>Le battute con legature di terzina vanno modificate a mano</translation>
    </message>
</context>
<context>
    <name>StringTable/commands</name>
    <message>
        <source>Insert a new measure at the caret
Insert New Measure</source>
        <comment>32769</comment>
        <translation>Inserisce una nuova battuta al cursore
Inserisci nuova battuta</translation>
    </message>
    <message>
        <source>List every command with its keys
Keyboard Map</source>
        <comment>32771</comment>
        <translation>Elenca tutti i comandi con i loro tasti
Mappa della tastiera</translation>
    </message>
    <message>
        <source>Insert a new section before the current section
Insert New Section</source>
        <comment>32775</comment>
        <translation>Inserisce una nuova sezione prima della sezione corrente
Inserisci nuova sezione</translation>
    </message>
    <message>
        <source>Edit text to be printed at the beginning of the current section, before titles
Text Before Section</source>
        <comment>32783</comment>
        <translation>Modifica il testo da stampare all&apos;inizio della sezione corrente, prima dei titoli
Testo prima della sezione</translation>
    </message>
    <message>
        <source>Delete the current measure
Delete Measure</source>
        <comment>32785</comment>
        <translation>Elimina la battuta corrente
Elimina battuta</translation>
    </message>
    <message>
        <source>Join the current measure to the measure at its left
Join To Left Measure</source>
        <comment>32786</comment>
        <translation>Unisce la battuta corrente alla battuta alla sua sinistra
Unisci alla battuta a sinistra</translation>
    </message>
    <message>
        <source>Add a new section at the end of the document
Add New Section</source>
        <comment>32787</comment>
        <translation>Aggiunge una nuova sezione alla fine del documento
Aggiungi nuova sezione</translation>
    </message>
    <message>
        <source>Delete the current section
Delete Section</source>
        <comment>32788</comment>
        <translation>Elimina la sezione corrente
Elimina sezione</translation>
    </message>
    <message>
        <source>Go to a measure chosen by its number
Go To Measure</source>
        <comment>32789</comment>
        <translation>Va alla battuta scelta per numero
Vai alla battuta</translation>
    </message>
    <message>
        <source>Go to the previous section
Previous Section</source>
        <comment>32790</comment>
        <translation>Va alla sezione precedente
Sezione precedente</translation>
    </message>
    <message>
        <source>Go to the next section
Next Section</source>
        <comment>32791</comment>
        <translation>Va alla sezione successiva
Sezione successiva</translation>
    </message>
    <message>
        <source>Choose other letters for the tablature
Alternative Tablature symbols</source>
        <comment>32792</comment>
        <translation>Sceglie altri simboli per l&apos;intavolatura
Simboli di intavolatura alternativi</translation>
    </message>
    <message>
        <source>Switch between the scrolling view and the printed pages
Page Editing Mode</source>
        <comment>32793</comment>
        <translation>Passa dalla vista a scorrimento alle pagine stampate e viceversa
Modifica della pagina</translation>
    </message>
    <message>
        <source>Select a range of measures and staves
Set Selection</source>
        <comment>32794</comment>
        <translation>Seleziona un intervallo di battute e di righi
Imposta selezione</translation>
    </message>
    <message>
        <source>Change the page and layout options of the document
Page &amp; Layout Options</source>
        <comment>32795</comment>
        <translation>Modifica le opzioni di pagina e di impaginazione del documento
Opzioni di pagina &amp; impaginazione</translation>
    </message>
    <message>
        <source>Activate, save or close the open windows
Manage Windows</source>
        <comment>32796</comment>
        <translation>Attiva, salva o chiude le finestre aperte
Gestisci finestre</translation>
    </message>
    <message>
        <source>Split the current measure at the caret
Split Measure</source>
        <comment>32797</comment>
        <translation>Divide la battuta corrente al cursore
Dividi battuta</translation>
    </message>
    <message>
        <source>Move the note at the caret to the line below
Move Note to Line Below</source>
        <comment>32800</comment>
        <translation>Sposta la nota al cursore sulla linea sotto
Sposta la nota sulla linea sotto</translation>
    </message>
    <message>
        <source>Move the note at the caret to the line above
Move Note to Line Above</source>
        <comment>32801</comment>
        <translation>Sposta la nota al cursore sulla linea sopra
Sposta la nota sulla linea sopra</translation>
    </message>
    <message>
        <source>Move the note at the caret to the previous column
Move Note to Previous Column</source>
        <comment>32802</comment>
        <translation>Sposta la nota al cursore nella colonna precedente
Sposta la nota nella colonna precedente</translation>
    </message>
    <message>
        <source>Move the note at the caret to the next column
Move Note to Next Column</source>
        <comment>32803</comment>
        <translation>Sposta la nota al cursore nella colonna successiva
Sposta la nota nella colonna successiva</translation>
    </message>
    <message>
        <source>Go to the last measure of the section
Go to End</source>
        <comment>32804</comment>
        <translation>Va all&apos;ultima battuta della sezione
Vai alla fine</translation>
    </message>
    <message>
        <source>Go to the first measure of the section
Go to Start</source>
        <comment>32805</comment>
        <translation>Va alla prima battuta della sezione
Vai all&apos;inizio</translation>
    </message>
    <message>
        <source>Set MIDI playback options
MIDI Options</source>
        <comment>32806</comment>
        <translation>Imposta le opzioni di riproduzione MIDI
Opzioni MIDI</translation>
    </message>
    <message>
        <source>Change the MIDI tempo at the current measure
MIDI Tempo</source>
        <comment>32808</comment>
        <translation>Cambia il tempo MIDI alla battuta corrente
Tempo MIDI</translation>
    </message>
    <message>
        <source>Move the note at the caret to the next line up with the same sound
Move Note Up</source>
        <comment>32809</comment>
        <translation>Sposta la nota al cursore sulla linea superiore più vicina con lo stesso suono
Sposta la nota in alto</translation>
    </message>
    <message>
        <source>Move the note at the caret to the next line down with the same sound
Move Note Down</source>
        <comment>32810</comment>
        <translation>Sposta la nota al cursore sulla linea inferiore più vicina con lo stesso suono
Sposta la nota in basso</translation>
    </message>
    <message>
        <source>Insert a blank column at the caret in every staff
Insert Column</source>
        <comment>32813</comment>
        <translation>Inserisce una colonna vuota al cursore in ogni rigo
Inserisci colonna</translation>
    </message>
    <message>
        <source>Halves the rhythmic values for the current staff</source>
        <comment>32815</comment>
        <translation>Dimezza i valori ritmici del rigo corrente</translation>
    </message>
    <message>
        <source>Doubles the rhythmic values for the current staff</source>
        <comment>32816</comment>
        <translation>Raddoppia i valori ritmici del rigo corrente</translation>
    </message>
    <message>
        <source>Move the current staff down
Move Staff Down</source>
        <comment>32817</comment>
        <translation>Sposta in basso il rigo corrente
Sposta il rigo in basso</translation>
    </message>
    <message>
        <source>Move the current staff up
Move Staff Up</source>
        <comment>32818</comment>
        <translation>Sposta in alto il rigo corrente
Sposta il rigo in alto</translation>
    </message>
    <message>
        <source>Add a tablature staff
Add Tablature Staff</source>
        <comment>32819</comment>
        <translation>Aggiunge un rigo di intavolatura
Aggiungi rigo di intavolatura</translation>
    </message>
    <message>
        <source>Delete current staff
Delete Staff</source>
        <comment>32820</comment>
        <translation>Elimina il rigo corrente
Elimina rigo</translation>
    </message>
    <message>
        <source>Select next staff
Next Staff</source>
        <comment>32821</comment>
        <translation>Seleziona il rigo successivo
Rigo successivo</translation>
    </message>
    <message>
        <source>Select previous staff
Previous Staff</source>
        <comment>32822</comment>
        <translation>Seleziona il rigo precedente
Rigo precedente</translation>
    </message>
    <message>
        <source>Save current selection as an SVG picture
Save Selection as SVG</source>
        <comment>32824</comment>
        <translation>Salva la selezione corrente come immagine SVG
Salva selezione come SVG</translation>
    </message>
    <message>
        <source>Change the options of the current section
Section Options</source>
        <comment>32825</comment>
        <translation>Modifica le opzioni della sezione corrente
Opzioni della sezione</translation>
    </message>
    <message>
        <source>Add a mensural staff
Add Mensural Staff</source>
        <comment>32826</comment>
        <translation>Aggiunge un rigo mensurale
Aggiungi rigo mensurale</translation>
    </message>
    <message>
        <source>Write the current staff&apos;s notation one octave higher
Notation One Octave Higher</source>
        <comment>32827</comment>
        <translation>Scrive la notazione del rigo corrente un&apos;ottava più in alto
Notazione un&apos;ottava più alta</translation>
    </message>
    <message>
        <source>Write the current staff&apos;s notation one octave lower
Notation One Octave Lower</source>
        <comment>32828</comment>
        <translation>Scrive la notazione del rigo corrente un&apos;ottava più in basso
Notazione un&apos;ottava più bassa</translation>
    </message>
    <message>
        <source>Join staves in a group with a brace or a bracket
Group Staves</source>
        <comment>32831</comment>
        <translation>Unisce i righi in un gruppo con una graffa o una parentesi quadra
Raggruppa righi</translation>
    </message>
    <message>
        <source>Edit text to be printed at the end of the current section
Text After Section</source>
        <comment>32832</comment>
        <translation>Modifica il testo da stampare alla fine della sezione corrente
Testo dopo la sezione</translation>
    </message>
    <message>
        <source>Check the length of the measure against the meter and the corresponding measures of other staves
Verify Measure Lengths</source>
        <comment>32835</comment>
        <translation>Confronta la lunghezza della battuta con il metro e con le battute corrispondenti degli altri righi
Verifica la lunghezza delle battute</translation>
    </message>
    <message>
        <source>Hide current staff</source>
        <comment>32837</comment>
        <translation>Nasconde il rigo corrente</translation>
    </message>
    <message>
        <source>Show all hidden staves</source>
        <comment>32838</comment>
        <translation>Mostra tutti i righi nascosti</translation>
    </message>
    <message>
        <source>Add a layer to the current staff
Add Layer</source>
        <comment>32839</comment>
        <translation>Aggiunge una voce al rigo corrente
Aggiungi voce</translation>
    </message>
    <message>
        <source>Delete the current layer
Delete Layer</source>
        <comment>32840</comment>
        <translation>Elimina la voce corrente
Elimina voce</translation>
    </message>
    <message>
        <source>Select previous layer</source>
        <comment>32841</comment>
        <translation>Seleziona la voce precedente</translation>
    </message>
    <message>
        <source>Select next layer</source>
        <comment>32842</comment>
        <translation>Seleziona la voce successiva</translation>
    </message>
    <message>
        <source>Highlight the active layer</source>
        <comment>32843</comment>
        <translation>Evidenzia la voce attiva</translation>
    </message>
    <message>
        <source>Shift the note heads of the chord at the caret to the right
Shift Notes Right</source>
        <comment>32844</comment>
        <translation>Sposta a destra le teste delle note dell&apos;accordo al cursore
Sposta le note a destra</translation>
    </message>
    <message>
        <source>Shift the note heads of the chord at the caret to the left
Shift Notes Left</source>
        <comment>32845</comment>
        <translation>Sposta a sinistra le teste delle note dell&apos;accordo al cursore
Sposta le note a sinistra</translation>
    </message>
    <message>
        <source>Recalculate the note beaming according to the meter
Rebeam Notes</source>
        <comment>32868</comment>
        <translation>Ricalcola le travature delle note secondo il metro
Ricalcola le travature</translation>
    </message>
    <message>
        <source>Beam notes on the fly</source>
        <comment>32869</comment>
        <translation>Unisce le note con le travature durante la scrittura</translation>
    </message>
    <message>
        <source>View all hidden notes</source>
        <comment>32879</comment>
        <translation>Mostra tutte le note nascoste</translation>
    </message>
    <message>
        <source>Replace existing notes when pasting</source>
        <comment>32881</comment>
        <translation>Sostituisce le note esistenti quando si incolla</translation>
    </message>
    <message>
        <source>Plays the repeat signs</source>
        <comment>32886</comment>
        <translation>Esegue i segni di ritornello</translation>
    </message>
    <message>
        <source>Put each layer of the current staff in a staff of its own</source>
        <comment>32887</comment>
        <translation>Mette ogni voce del rigo corrente in un rigo a sé</translation>
    </message>
    <message>
        <source>Merge more staves in a single multilayer staff</source>
        <comment>32888</comment>
        <translation>Unisce più righi in un unico rigo a più voci</translation>
    </message>
    <message>
        <source>Annotations to the current section (will not print)
Section Annotations</source>
        <comment>32890</comment>
        <translation>Annotazioni alla sezione corrente (non vengono stampate)
Annotazioni della sezione</translation>
    </message>
    <message>
        <source>Show the Measure Attributes box
Measure Attributes</source>
        <comment>32893</comment>
        <translation>Mostra il riquadro Attributi della battuta
Attributi della battuta</translation>
    </message>
    <message>
        <source>Show the Note Attributes box
Note Attributes</source>
        <comment>32894</comment>
        <translation>Mostra il riquadro Attributi della nota
Attributi della nota</translation>
    </message>
    <message>
        <source>Customize the toolbars, the keys and the mouse
Customize</source>
        <comment>32895</comment>
        <translation>Personalizza le barre degli strumenti, i tasti e il mouse
Personalizza</translation>
    </message>
    <message>
        <source>Choose the default MIDI playback device</source>
        <comment>32897</comment>
        <translation>Sceglie il dispositivo predefinito di riproduzione MIDI</translation>
    </message>
    <message>
        <source>Change the colours of the edit window
Edit Window Colours</source>
        <comment>32899</comment>
        <translation>Cambia i colori della finestra di modifica
Colori della finestra</translation>
    </message>
    <message>
        <source>Give every chord without a rhythm sign the sign before it
Fill Rhythmic Values</source>
        <comment>32900</comment>
        <translation>Dà a ogni accordo senza segno ritmico il segno che lo precede
Completa i valori ritmici</translation>
    </message>
    <message>
        <source>Change the order of the sections
Reorder Sections</source>
        <comment>32901</comment>
        <translation>Cambia l&apos;ordine delle sezioni
Riordina le sezioni</translation>
    </message>
    <message>
        <source>Insert the sections of another document
Insert File</source>
        <comment>32902</comment>
        <translation>Inserisce le sezioni di un altro documento
Inserisci file</translation>
    </message>
    <message>
        <source>Make a new document of each staff of the chosen sections
Extract Parts</source>
        <comment>32903</comment>
        <translation>Crea un nuovo documento da ogni rigo delle sezioni scelte
Estrai parti</translation>
    </message>
    <message>
        <source>Take off the rhythm signs that repeat the sign before them
Clean Rhythmic Values</source>
        <comment>32904</comment>
        <translation>Toglie i segni ritmici che ripetono il segno precedente
Pulisci i valori ritmici</translation>
    </message>
    <message>
        <source>Start MIDI playback of the current section
Play</source>
        <comment>32957</comment>
        <translation>Avvia la riproduzione MIDI della sezione corrente
Riproduci</translation>
    </message>
    <message>
        <source>Pause MIDI playback of the current section
Pause</source>
        <comment>32959</comment>
        <translation>Mette in pausa la riproduzione MIDI della sezione corrente
Pausa</translation>
    </message>
    <message>
        <source>Show or hide the playback toolbar
Playback Toolbar</source>
        <comment>32960</comment>
        <translation>Mostra o nasconde la barra di riproduzione
Barra di riproduzione</translation>
    </message>
    <message>
        <source>Stop MIDI playback of the current section
Stop</source>
        <comment>32961</comment>
        <translation>Ferma la riproduzione MIDI della sezione corrente
Ferma</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32965</comment>
        <translation>Mostra o nasconde questa barra degli strumenti</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32966</comment>
        <translation>Mostra o nasconde questa barra degli strumenti</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32967</comment>
        <translation>Mostra o nasconde questa barra degli strumenti</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32968</comment>
        <translation>Mostra o nasconde questa barra degli strumenti</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32969</comment>
        <translation>Mostra o nasconde questa barra degli strumenti</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32970</comment>
        <translation>Mostra o nasconde questa barra degli strumenti</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32971</comment>
        <translation>Mostra o nasconde questa barra degli strumenti</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32972</comment>
        <translation>Mostra o nasconde questa barra degli strumenti</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32973</comment>
        <translation>Mostra o nasconde questa barra degli strumenti</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32974</comment>
        <translation>Mostra o nasconde questa barra degli strumenti</translation>
    </message>
    <message>
        <source>Transcribe the current mensural staff into tablature
Mensural to Tablature</source>
        <comment>32975</comment>
        <translation>Trascrive il rigo mensurale corrente in intavolatura
Da mensurale a intavolatura</translation>
    </message>
    <message>
        <source>Transcribe the current tablature staff into mensural notation
Tablature to Mensural</source>
        <comment>32976</comment>
        <translation>Trascrive il rigo di intavolatura corrente in notazione mensurale
Da intavolatura a mensurale</translation>
    </message>
    <message>
        <source>Transpose the current staff
Transpose Staff</source>
        <comment>32980</comment>
        <translation>Traspone il rigo corrente
Trasponi rigo</translation>
    </message>
    <message>
        <source>Change the fonts of the document
Fonts</source>
        <comment>32983</comment>
        <translation>Cambia i caratteri del documento
Caratteri</translation>
    </message>
    <message>
        <source>Change the tablature and notation style of the current section
Tablature &amp; Notation Style</source>
        <comment>32984</comment>
        <translation>Cambia lo stile di intavolatura e di notazione della sezione corrente
Stile di intavolatura &amp; notazione</translation>
    </message>
    <message>
        <source>Enlarge the edit window font dimension
Enlarge font dimension</source>
        <comment>32985</comment>
        <translation>Ingrandisce i caratteri della finestra di modifica
Ingrandisci dimensione carattere</translation>
    </message>
    <message>
        <source>Reduce the edit window font dimension
Reduce font dimension</source>
        <comment>32986</comment>
        <translation>Riduce i caratteri della finestra di modifica
Riduci dimensione carattere</translation>
    </message>
    <message>
        <source>Copy the selected measures to the clipboard as a picture
Copy to Clipboard</source>
        <comment>32987</comment>
        <translation>Copia le battute selezionate negli appunti come immagine
Copia negli appunti</translation>
    </message>
    <message>
        <source>Delete all custom note displacements in the current section</source>
        <comment>32988</comment>
        <translation>Elimina tutti gli spostamenti personalizzati delle note nella sezione corrente</translation>
    </message>
    <message>
        <source>Edit a text to be printed at the beginning of the current document after the table of contents</source>
        <comment>32989</comment>
        <translation>Modifica un testo da stampare all&apos;inizio del documento corrente, dopo l&apos;indice</translation>
    </message>
    <message>
        <source>Edit a text to be printed at the end of the current document</source>
        <comment>32990</comment>
        <translation>Modifica un testo da stampare alla fine del documento corrente</translation>
    </message>
    <message>
        <source>Generate a table of contents</source>
        <comment>32991</comment>
        <translation>Genera un indice</translation>
    </message>
    <message>
        <source>Play the following sections after the current one
Play Sections in Sequence</source>
        <comment>32992</comment>
        <translation>Riproduce le sezioni seguenti dopo quella corrente
Riproduci le sezioni in sequenza</translation>
    </message>
    <message>
        <source>Toggle edit lyrics mode
Edit lyrics</source>
        <comment>32998</comment>
        <translation>Attiva o disattiva la modifica del testo cantato
Modifica il testo cantato</translation>
    </message>
    <message>
        <source>Add a picture in front of the current staff</source>
        <comment>33000</comment>
        <translation>Aggiunge un&apos;immagine davanti al rigo corrente</translation>
    </message>
    <message>
        <source>Delete the picture in front of the current staff</source>
        <comment>33001</comment>
        <translation>Elimina l&apos;immagine davanti al rigo corrente</translation>
    </message>
    <message>
        <source>Go to a section chosen by its number
Go To Section</source>
        <comment>33002</comment>
        <translation>Va alla sezione scelta per numero
Vai alla sezione</translation>
    </message>
    <message>
        <source>Edit the document cover page</source>
        <comment>33004</comment>
        <translation>Modifica il frontespizio del documento</translation>
    </message>
    <message>
        <source>Choose the language of the program
Language</source>
        <comment>33005</comment>
        <translation>Sceglie la lingua del programma
Lingua</translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #1</source>
        <comment>33044</comment>
        <translation>Scambia la nota corrente o le battute selezionate con il contenuto della voce n. 1</translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #2</source>
        <comment>33045</comment>
        <translation>Scambia la nota corrente o le battute selezionate con il contenuto della voce n. 2</translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #3</source>
        <comment>33046</comment>
        <translation>Scambia la nota corrente o le battute selezionate con il contenuto della voce n. 3</translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #4</source>
        <comment>33047</comment>
        <translation>Scambia la nota corrente o le battute selezionate con il contenuto della voce n. 4</translation>
    </message>
    <message>
        <source>Go to the next page in page editing mode
Next Page</source>
        <comment>33051</comment>
        <translation>Va alla pagina successiva nella modifica della pagina
Pagina successiva</translation>
    </message>
    <message>
        <source>Go to the previous page in page editing mode
Previous Page</source>
        <comment>33052</comment>
        <translation>Va alla pagina precedente nella modifica della pagina
Pagina precedente</translation>
    </message>
    <message>
        <source>Enable measure displacement mode
Measure Displacement Mode</source>
        <comment>33053</comment>
        <translation>Attiva la modalità di spostamento delle battute
Spostamento delle battute</translation>
    </message>
    <message>
        <source>Lay out the measures of every section anew
Default Measure Layout</source>
        <comment>33054</comment>
        <translation>Dispone di nuovo le battute di ogni sezione
Disposizione predefinita</translation>
    </message>
    <message>
        <source>Show the whole page in page editing mode
Full Page View</source>
        <comment>33065</comment>
        <translation>Mostra la pagina intera nella modifica della pagina
Vista pagina intera</translation>
    </message>
    <message>
        <source>Show the page as wide as the window in page editing mode
Full Width View</source>
        <comment>33066</comment>
        <translation>Mostra la pagina larga quanto la finestra nella modifica della pagina
Vista a tutta larghezza</translation>
    </message>
    <message>
        <source>Give the first chord of every measure its rhythm sign
Rhythmic Sign on Main Beat</source>
        <comment>33071</comment>
        <translation>Dà al primo accordo di ogni battuta il suo segno ritmico
Segno ritmico sul tempo forte</translation>
    </message>
    <message>
        <source>Go to the previous printed line in page editing mode
Previous Printed Line</source>
        <comment>33076</comment>
        <translation>Va alla riga di stampa precedente nella modifica della pagina
Riga di stampa precedente</translation>
    </message>
    <message>
        <source>Go to the next printed line in page editing mode
Next Printed Line</source>
        <comment>33078</comment>
        <translation>Va alla riga di stampa successiva nella modifica della pagina
Riga di stampa successiva</translation>
    </message>
    <message>
        <source>Give the current staff another instrument
Change Instrument</source>
        <comment>33082</comment>
        <translation>Assegna un altro strumento al rigo corrente
Cambia strumento</translation>
    </message>
    <message>
        <source>Check the length of a measure when Enter leaves it
Auto Verify Measure Length</source>
        <comment>33086</comment>
        <translation>Verifica la lunghezza di una battuta quando la si lascia con Invio
Verifica automatica delle battute</translation>
    </message>
    <message>
        <source>Displace the chord at the caret to the left
Displace Chord Left</source>
        <comment>33096</comment>
        <translation>Sposta a sinistra l&apos;accordo al cursore
Sposta l&apos;accordo a sinistra</translation>
    </message>
    <message>
        <source>Displace the chord at the caret to the right
Displace Chord Right</source>
        <comment>33097</comment>
        <translation>Sposta a destra l&apos;accordo al cursore
Sposta l&apos;accordo a destra</translation>
    </message>
    <message>
        <source>Displace the chords at the caret&apos;s time in every staff to the left
Displace Chord Left in Time</source>
        <comment>33098</comment>
        <translation>Sposta a sinistra gli accordi in ogni rigo nel tempo del cursore
Sposta l&apos;accordo a sinistra nel tempo</translation>
    </message>
    <message>
        <source>Displace the chords at the caret&apos;s time in every staff to the right
Displace Chord Right in Time</source>
        <comment>33099</comment>
        <translation>Sposta a destra gli accordi in ogni rigo nel tempo del cursore
Sposta l&apos;accordo a destra nel tempo</translation>
    </message>
    <message>
        <source>Copy chosen sections into a new document
Copy Sections in a New Document</source>
        <comment>33102</comment>
        <translation>Copia le sezioni scelte in un nuovo documento
Copia sezioni in un nuovo documento</translation>
    </message>
    <message>
        <source>Choose the paper shown behind the music
Paper Background</source>
        <comment>33108</comment>
        <translation>Sceglie la carta mostrata dietro la musica
Sfondo della carta</translation>
    </message>
    <message>
        <source>Copy the current section to the clipboard
Copy Section</source>
        <comment>33116</comment>
        <translation>Copia la sezione corrente negli appunti
Copia sezione</translation>
    </message>
    <message>
        <source>Toggle continuous MIDI playback repeat
Continuous Repeat</source>
        <comment>33118</comment>
        <translation>Attiva o disattiva la ripetizione continua della riproduzione MIDI
Ripetizione continua</translation>
    </message>
    <message>
        <source>Transpose every staff of the current section
Transpose Section</source>
        <comment>33129</comment>
        <translation>Traspone ogni rigo della sezione corrente
Trasponi sezione</translation>
    </message>
    <message>
        <source>Type tablature signs in the document&apos;s tablature colour
Colored Tablature Signs</source>
        <comment>33134</comment>
        <translation>Scrive i segni di intavolatura nel colore di intavolatura del documento
Segni di intavolatura colorati</translation>
    </message>
    <message>
        <source>Open a dialog box with a catalog of Velmaro files</source>
        <comment>33139</comment>
        <translation>Apre una finestra con un catalogo di file di Velmaro</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <comment>57600</comment>
        <translation>Crea un nuovo documento
Nuovo</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <comment>57601</comment>
        <translation>Apre un documento esistente
Apri</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <comment>57602</comment>
        <translation>Chiude il documento attivo
Chiudi</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <comment>57603</comment>
        <translation>Salva il documento attivo
Salva</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <comment>57604</comment>
        <translation>Salva il documento attivo con un nuovo nome
Salva con nome</translation>
    </message>
    <message>
        <source>Change the printing options
Page Setup</source>
        <comment>57605</comment>
        <translation>Modifica le opzioni di stampa
Imposta pagina</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Printer Setup</source>
        <comment>57606</comment>
        <translation>Cambia la stampante e le opzioni di stampa
Imposta stampante</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <comment>57607</comment>
        <translation>Stampa il documento attivo
Stampa</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <comment>57609</comment>
        <translation>Mostra le pagine intere
Anteprima di stampa</translation>
    </message>
    <message>
        <source>Open this document
Recent File</source>
        <comment>57616</comment>
        <translation>Apre questo documento
File recente</translation>
    </message>
    <message>
        <source>Open this document
Recent File</source>
        <comment>57617</comment>
        <translation>Apre questo documento
File recente</translation>
    </message>
    <message>
        <source>Open this document
Recent File</source>
        <comment>57618</comment>
        <translation>Apre questo documento
File recente</translation>
    </message>
    <message>
        <source>Open this document
Recent File</source>
        <comment>57619</comment>
        <translation>Apre questo documento
File recente</translation>
    </message>
    <message>
        <source>Copy the selected measures and put them on the clipboard
Copy</source>
        <comment>57634</comment>
        <translation>Copia le battute selezionate e le mette negli appunti
Copia</translation>
    </message>
    <message>
        <source>Cut the selected measures and put them on the clipboard
Cut</source>
        <comment>57635</comment>
        <translation>Taglia le battute selezionate e le mette negli appunti
Taglia</translation>
    </message>
    <message>
        <source>Insert the measures or the section on the clipboard
Paste</source>
        <comment>57637</comment>
        <translation>Inserisce le battute o la sezione presenti negli appunti
Incolla</translation>
    </message>
    <message>
        <source>Select every measure of the section
Select All</source>
        <comment>57642</comment>
        <translation>Seleziona tutte le battute della sezione
Seleziona tutto</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <comment>57643</comment>
        <translation>Annulla l&apos;ultima azione
Annulla</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <comment>57644</comment>
        <translation>Ripete l&apos;azione annullata in precedenza
Ripeti</translation>
    </message>
    <message>
        <source>Open another window for the active document
Duplicate Window</source>
        <comment>57648</comment>
        <translation>Apre un&apos;altra finestra per il documento attivo
Duplica finestra</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window
Arrange Icons</source>
        <comment>57649</comment>
        <translation>Dispone le icone in fondo alla finestra
Disponi icone</translation>
    </message>
    <message>
        <source>Arrange the windows so that they overlap
Cascade</source>
        <comment>57650</comment>
        <translation>Dispone le finestre sovrapposte
Sovrapponi</translation>
    </message>
    <message>
        <source>Arrange the windows one above the other
Tile Horizontally</source>
        <comment>57651</comment>
        <translation>Dispone le finestre una sopra l&apos;altra
Affianca orizzontalmente</translation>
    </message>
    <message>
        <source>Arrange the windows side by side
Tile Vertically</source>
        <comment>57652</comment>
        <translation>Dispone le finestre una accanto all&apos;altra
Affianca verticalmente</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <comment>57664</comment>
        <translation>Mostra le informazioni sul programma, il numero di versione e il copyright
Informazioni</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <comment>57665</comment>
        <translation>Esce dall&apos;applicazione; chiede di salvare i documenti
Esci</translation>
    </message>
    <message>
        <source>Show the help page
Help</source>
        <comment>57667</comment>
        <translation>Mostra la pagina della guida
Guida</translation>
    </message>
    <message>
        <source>Show or hide the main toolbar
Main Toolbar</source>
        <comment>59392</comment>
        <translation>Mostra o nasconde la barra degli strumenti principale
Barra principale</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Status Bar</source>
        <comment>59393</comment>
        <translation>Mostra o nasconde la barra di stato
Barra di stato</translation>
    </message>
</context>
<context>
    <name>StringTable/dialogs</name>
    <message>
        <source>Staff number does not exist</source>
        <comment>37649</comment>
        <translation>Il numero di rigo non esiste</translation>
    </message>
    <message>
        <source>Cannot add group:
new group intersects an old one</source>
        <comment>37650</comment>
        <translation>Impossibile aggiungere il gruppo:
il nuovo gruppo si sovrappone a uno esistente</translation>
    </message>
    <message>
        <source>Dotted Whole Note;Whole Note;Dotted Half Note;Half Note;Dotted Quarter Note;Quarter Note;Dotted Eighth Note;Eighth Note;Dotted Sixteenth Note;Sixteenth Note</source>
        <comment>37721</comment>
        <translation>Semibreve puntata;Semibreve;Minima puntata;Minima;Semiminima puntata;Semiminima;Croma puntata;Croma;Semicroma puntata;Semicroma</translation>
    </message>
    <message>
        <source>The notes of measure %d would leave the range of written notes.
Nothing was changed.</source>
        <comment>37751</comment>
        <translation>Le note della battuta %d uscirebbero dall&apos;estensione delle note scritte.
Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Enter a MIDI channel between 1 and 16, or 0 for a staff that is not played.</source>
        <comment>38741</comment>
        <extracomment>The MIDI Options&apos; channel field: 0 leaves the staff silent</extracomment>
        <translation>Immettere un canale MIDI compreso tra 1 e 16, oppure 0 per un rigo che non viene suonato.</translation>
    </message>
    <message>
        <source>Enter the course as a note name and its octave, such as G5 or F#4, or leave it empty.</source>
        <comment>38742</comment>
        <extracomment>A course of the Custom Tuning dialog: a note name (C, C#, D ... B) and an octave digit</extracomment>
        <translation>Immettere il coro come nome di nota seguito dalla sua ottava, ad esempio G5 o F#4, oppure lasciarlo vuoto.</translation>
    </message>
</context>
<context>
    <name>StringTable/document</name>
    <message>
        <source>Failed to open document.</source>
        <comment>61800</comment>
        <extracomment>Messages</extracomment>
        <translation>Impossibile aprire il documento.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <comment>61801</comment>
        <extracomment>Messages</extracomment>
        <translation>Impossibile salvare il documento.</translation>
    </message>
    <message>
        <source>The import of MIDI files is not available yet.</source>
        <comment>61802</comment>
        <extracomment>Messages</extracomment>
        <translation>L&apos;importazione di file MIDI non è ancora disponibile.</translation>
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
        <translation>I file di questo tipo non possono essere aperti.</translation>
    </message>
    <message>
        <source>A document can hold at most %1 sections.</source>
        <comment>61805</comment>
        <extracomment>Messages</extracomment>
        <translation>Un documento può contenere al massimo %1 sezioni.</translation>
    </message>
    <message>
        <source>A section can hold at most %1 measures.</source>
        <comment>61806</comment>
        <extracomment>Messages</extracomment>
        <translation>Una sezione può contenere al massimo %1 battute.</translation>
    </message>
    <message>
        <source>A measure can hold at most %1 columns.</source>
        <comment>61807</comment>
        <extracomment>Messages</extracomment>
        <translation>Una battuta può contenere al massimo %1 colonne.</translation>
    </message>
    <message>
        <source>A section can hold at most %1 staves.</source>
        <comment>61808</comment>
        <extracomment>Messages</extracomment>
        <translation>Una sezione può contenere al massimo %1 righi.</translation>
    </message>
    <message>
        <source>Section %1 holds more.</source>
        <comment>61809</comment>
        <extracomment>Messages</extracomment>
        <translation>La sezione %1 ne contiene di più.</translation>
    </message>
    <message>
        <source>Save the document under another name?</source>
        <comment>61818</comment>
        <extracomment>Messages</extracomment>
        <translation>Salvare il documento con un altro nome?</translation>
    </message>
</context>
<context>
    <name>StringTable/midi</name>
    <message>
        <source>Unsupported MIDI file format</source>
        <comment>37674</comment>
        <translation>Formato di file MIDI non supportato</translation>
    </message>
    <message>
        <source>Some courses are not associated
with a note in staff %d, measure %d
Please change instrument choice</source>
        <comment>37684</comment>
        <translation>Alcuni cori non sono associati
a una nota nel rigo %d, battuta %d
Cambiare la scelta dello strumento</translation>
    </message>
    <message>
        <source>The A pitch alteration is too big
Some notes are out of range at measure %d, chord %d</source>
        <comment>37685</comment>
        <translation>L&apos;alterazione dell&apos;altezza del La è troppo grande
Alcune note sono fuori estensione alla battuta %d, accordo %d</translation>
    </message>
    <message>
        <source>The MIDI file is invalid</source>
        <comment>37706</comment>
        <translation>Il file MIDI non è valido</translation>
    </message>
    <message>
        <source>The MIDI file counts time in SMPTE frames or has a time division of 0; it cannot be read.</source>
        <comment>37950</comment>
        <translation>Il file MIDI conta il tempo in fotogrammi SMPTE o ha una divisione temporale pari a 0; non può essere letto.</translation>
    </message>
    <message>
        <source>%1
Cannot find this file.
Verify that the correct path and file name are given.</source>
        <comment>37951</comment>
        <translation>%1
Impossibile trovare questo file.
Verificare che il percorso e il nome del file siano corretti.</translation>
    </message>
    <message>
        <source>Unable to write to %1, it is read-only or opened by someone else.</source>
        <comment>37952</comment>
        <translation>Impossibile scrivere su %1: è di sola lettura o è aperto da qualcun altro.</translation>
    </message>
    <message>
        <source>Destination disk drive is full.</source>
        <comment>37953</comment>
        <translation>Il disco di destinazione è pieno.</translation>
    </message>
    <message>
        <source>Encountered an unexpected error while writing %1.</source>
        <comment>37954</comment>
        <translation>Errore imprevisto durante la scrittura di %1.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <comment>61697</comment>
        <translation>Impossibile aprire il documento.</translation>
    </message>
    <message>
        <source>The MIDI file is too large to import: it would need %1 measures; at most %2 can be imported.</source>
        <comment>37955</comment>
        <translation>Il file MIDI è troppo grande per essere importato: richiederebbe %1 battute; se ne possono importare al massimo %2.</translation>
    </message>
    <message>
        <source>Some notes of the MIDI file found no free course or place on the staff and were left out.
Notes left out: %1, from measure #%2</source>
        <comment>37956</comment>
        <translation>Alcune note del file MIDI non hanno trovato né un coro libero né un posto sul pentagramma e sono state omesse.
Note omesse: %1, dalla battuta n. %2</translation>
    </message>
    <message>
        <source>The MIDI file holds no notes to import.</source>
        <comment>37957</comment>
        <translation>Il file MIDI non contiene note da importare.</translation>
    </message>
    <message>
        <source>The MIDI file has more tracks with notes than can be imported: %1 notes on %2 tracks were left out.</source>
        <comment>37958</comment>
        <translation>Il file MIDI ha più tracce con note di quante se ne possano importare: %1 note su %2 tracce sono state tralasciate.</translation>
    </message>
</context>
<context>
    <name>StringTable/midi-import</name>
    <message>
        <source>The tracks of a format 1 file, or the channels of a format 0 file; &quot;void&quot; marks one without notes.</source>
        <comment>328246</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Le tracce di un file di formato 1, o i canali di un file di formato 0; «vuota» indica una traccia senza note.</translation>
    </message>
    <message>
        <source>Imports this track as tablature, with the instrument tuning chosen after this dialog.</source>
        <comment>328248</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Importa questa traccia come intavolatura, con l&apos;accordatura dello strumento scelta dopo questa finestra.</translation>
    </message>
    <message>
        <source>Imports this track as staff notation, its voices in layers.</source>
        <comment>328249</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Importa questa traccia come notazione su pentagramma, con le sue parti in voci.</translation>
    </message>
    <message>
        <source>Imports this track; when cleared the track is left out.</source>
        <comment>328250</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Importa questa traccia; se deselezionata, la traccia viene tralasciata.</translation>
    </message>
    <message>
        <source>The shortest note value that note times are moved to.</source>
        <comment>328253</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Il valore di nota più breve a cui vengono spostati i tempi delle note.</translation>
    </message>
    <message>
        <source>Pauses shorter than this note value are dropped: the note before them lasts until the next one.</source>
        <comment>328270</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Le pause più brevi di questo valore vengono eliminate: la nota che le precede dura fino alla successiva.</translation>
    </message>
    <message>
        <source>Drops the short pauses between notes.</source>
        <comment>328685</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Elimina le pause brevi tra le note.</translation>
    </message>
    <message>
        <source>Moves the times of the notes to the nearest multiple of the chosen note value.</source>
        <comment>328727</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Sposta i tempi delle note al multiplo più vicino del valore di nota scelto.</translation>
    </message>
    <message>
        <source>Puts at most two voices on a staff: a third and fourth voice go to a second staff below it.</source>
        <comment>328732</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Mette al massimo due voci su un rigo: una terza e una quarta voce vanno su un secondo rigo sotto di esso.</translation>
    </message>
    <message>
        <source>Divides the notes between two staves at the split note, treble clef above and bass clef below.</source>
        <comment>328733</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Divide le note tra due righi alla nota di divisione, chiave di violino sopra e chiave di basso sotto.</translation>
    </message>
    <message>
        <source>The highest note of the lower staff of a grand staff: c is middle C.</source>
        <comment>328734</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>La nota più alta del rigo inferiore di un doppio pentagramma: c è il Do centrale.</translation>
    </message>
    <message>
        <source>Keeps notes that sound together as separate voices; when cleared, each note ends where the next begins.</source>
        <comment>328735</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Mantiene come voci separate le note che suonano insieme; se deselezionata, ogni nota finisce dove inizia la successiva.</translation>
    </message>
    <message>
        <source>Writes the lyrics of the track under its notes.</source>
        <comment>328740</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Scrive il testo cantato della traccia sotto le sue note.</translation>
    </message>
</context>
<context>
    <name>StringTable/midi-output</name>
    <message>
        <source>Cannot create MIDI event stream</source>
        <comment>37682</comment>
        <translation>Impossibile creare il flusso di eventi MIDI</translation>
    </message>
    <message>
        <source>The built-in synthesizer finds no General MIDI SoundFont (%1).</source>
        <comment>37960</comment>
        <translation>Il sintetizzatore integrato non trova alcun SoundFont General MIDI (%1).</translation>
    </message>
    <message>
        <source>The built-in synthesizer cannot load the SoundFont %1.
%2</source>
        <comment>37961</comment>
        <translation>Il sintetizzatore integrato non riesce a caricare il SoundFont %1.
%2</translation>
    </message>
    <message>
        <source>The built-in synthesizer cannot be started.
%1</source>
        <comment>37962</comment>
        <translation>Impossibile avviare il sintetizzatore integrato.
%1</translation>
    </message>
    <message>
        <source>The built-in synthesizer has no audio output.
%1</source>
        <comment>37963</comment>
        <translation>Il sintetizzatore integrato non ha un&apos;uscita audio.
%1</translation>
    </message>
    <message>
        <source>The MIDI output port %1 cannot be opened.
%2</source>
        <comment>37964</comment>
        <translation>Impossibile aprire la porta di uscita MIDI %1.
%2</translation>
    </message>
    <message>
        <source>The MIDI output port %1 is no longer available.
%2</source>
        <comment>37965</comment>
        <translation>La porta di uscita MIDI %1 non è più disponibile.
%2</translation>
    </message>
    <message>
        <source>Play can choose another output device in Options &gt; MIDI Device. Choose it now?</source>
        <comment>37966</comment>
        <translation>La riproduzione può usare un altro dispositivo di uscita, scelto in Opzioni &gt; Dispositivo MIDI. Sceglierlo ora?</translation>
    </message>
</context>
<context>
    <name>StringTable/pageoptions</name>
    <message>
        <source>Fonts</source>
        <comment>37693</comment>
        <translation>Caratteri</translation>
    </message>
    <message>
        <source>Page &amp; Layout Options</source>
        <comment>37705</comment>
        <translation>Opzioni di pagina &amp; impaginazione</translation>
    </message>
    <message>
        <source>Size must be between %1 and %2 points.</source>
        <comment>38300</comment>
        <translation>La dimensione deve essere compresa tra %1 e %2 punti.</translation>
    </message>
    <message>
        <source>There is no font with that name.
Choose a font from the list of fonts.</source>
        <comment>38301</comment>
        <translation>Non esiste un carattere con questo nome.
Scegliere un carattere dall&apos;elenco.</translation>
    </message>
    <message>
        <source>The %1 margin must be at least %2 mm.</source>
        <comment>38302</comment>
        <translation>Il margine %1 deve essere di almeno %2 mm.</translation>
    </message>
    <message>
        <source>The left and right margins leave no room on the paper.</source>
        <comment>38303</comment>
        <translation>I margini sinistro e destro non lasciano spazio sulla carta.</translation>
    </message>
    <message>
        <source>The top and bottom margins leave no room on the paper.</source>
        <comment>38304</comment>
        <translation>I margini superiore e inferiore non lasciano spazio sulla carta.</translation>
    </message>
    <message>
        <source>left</source>
        <comment>38305</comment>
        <translation>sinistro</translation>
    </message>
    <message>
        <source>right</source>
        <comment>38306</comment>
        <translation>destro</translation>
    </message>
    <message>
        <source>top</source>
        <comment>38307</comment>
        <translation>superiore</translation>
    </message>
    <message>
        <source>bottom</source>
        <comment>38308</comment>
        <translation>inferiore</translation>
    </message>
    <message>
        <source>The space between two systems on a page, in centimetres (0 to 10).</source>
        <comment>328038</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Lo spazio tra due sistemi di una pagina, in centimetri (da 0 a 10).</translation>
    </message>
    <message>
        <source>The space between a section&apos;s heading and its first staff, in millimetres (0 to 50).</source>
        <comment>328153</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Lo spazio tra l&apos;intestazione di una sezione e il suo primo rigo, in millimetri (da 0 a 50).</translation>
    </message>
    <message>
        <source>The space between a staff and the lyrics under it, in millimetres (0 to 10).</source>
        <comment>328087</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Lo spazio tra un rigo e il testo cantato sotto di esso, in millimetri (da 0 a 10).</translation>
    </message>
    <message>
        <source>The spacing of the notes in every section, in percent of the natural spacing (1 to 200).</source>
        <comment>328101</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>La spaziatura delle note in ogni sezione, in percentuale della spaziatura naturale (da 1 a 200).</translation>
    </message>
    <message>
        <source>Places the systems of every page at the same heights, so that facing pages line up.</source>
        <comment>328012</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Colloca i sistemi di ogni pagina alle stesse altezze, così che le pagine affiancate siano allineate.</translation>
    </message>
    <message>
        <source>Ends the staves of a section&apos;s last system at its last bar instead of running them to the right margin.</source>
        <comment>328037</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Termina i righi dell&apos;ultimo sistema di una sezione alla sua ultima battuta invece di prolungarli fino al margine destro.</translation>
    </message>
    <message>
        <source>Prints this many systems on every page (0 to 16); 0 lets the pages take as many as fit.</source>
        <comment>328156</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Stampa questo numero di sistemi su ogni pagina (da 0 a 16); con 0 le pagine ne contengono quanti ne entrano.</translation>
    </message>
    <message>
        <source>A text printed at the foot of the pages.</source>
        <comment>327880</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Un testo stampato a piè di pagina.</translation>
    </message>
    <message>
        <source>The size of the editorial notes, in points (6 to 18).</source>
        <comment>327966</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>La dimensione delle note editoriali, in punti (da 6 a 18).</translation>
    </message>
    <message>
        <source>Prints the footnote on the first page only.</source>
        <comment>327958</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Stampa la nota a piè di pagina solo sulla prima pagina.</translation>
    </message>
    <message>
        <source>Prints the footnote at the left of the page; a page number on the left moves to the centre.</source>
        <comment>327961</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Stampa la nota a piè di pagina a sinistra; un numero di pagina a sinistra si sposta al centro.</translation>
    </message>
    <message>
        <source>Prints the footnote at the right of the page; a page number on the right moves to the centre.</source>
        <comment>327962</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Stampa la nota a piè di pagina a destra; un numero di pagina a destra si sposta al centro.</translation>
    </message>
    <message>
        <source>How page numbers print: # stands for the number, as in -#-.</source>
        <comment>327959</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Come si stampano i numeri di pagina: # sta per il numero, come in -#-.</translation>
    </message>
    <message>
        <source>The number of the first page; 0 prints no page numbers and no table of contents.</source>
        <comment>327960</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Il numero della prima pagina; con 0 non si stampano né i numeri di pagina né l&apos;indice.</translation>
    </message>
    <message>
        <source>The size of the page numbers, in points (6 to 18).</source>
        <comment>327967</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>La dimensione dei numeri di pagina, in punti (da 6 a 18).</translation>
    </message>
    <message>
        <source>Prints the page number at the left; a footnote on the left moves to the right.</source>
        <comment>327963</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Stampa il numero di pagina a sinistra; una nota a piè di pagina a sinistra si sposta a destra.</translation>
    </message>
    <message>
        <source>Prints the page number in the middle of the page.</source>
        <comment>327964</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Stampa il numero di pagina al centro della pagina.</translation>
    </message>
    <message>
        <source>Prints the page number at the right; a footnote on the right moves to the left.</source>
        <comment>327965</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Stampa il numero di pagina a destra; una nota a piè di pagina a destra si sposta a sinistra.</translation>
    </message>
    <message>
        <source>Prints the page number at the top of the page instead of the foot.</source>
        <comment>328276</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Stampa il numero di pagina in alto invece che in basso.</translation>
    </message>
    <message>
        <source>Marks editorial notes with letters instead of numbers.</source>
        <comment>328211</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Contrassegna le note editoriali con lettere invece che con numeri.</translation>
    </message>
    <message>
        <source>Prints all editorial notes at the end of the section instead of at the foot of their pages.</source>
        <comment>328212</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Stampa tutte le note editoriali alla fine della sezione invece che in fondo alle loro pagine.</translation>
    </message>
    <message>
        <source>The space between the free text and the footnotes at the foot of a page, in millimetres (0 to 30).</source>
        <comment>328185</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Lo spazio tra il testo libero e le note a piè di pagina, in millimetri (da 0 a 30).</translation>
    </message>
    <message>
        <source>Chooses the tablature font and its size.</source>
        <comment>360452</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Sceglie il carattere dell&apos;intavolatura e la sua dimensione.</translation>
    </message>
    <message>
        <source>Chooses the font of the sections&apos; titles.</source>
        <comment>360454</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Sceglie il carattere dei titoli delle sezioni.</translation>
    </message>
    <message>
        <source>Chooses the font of the sections&apos; subtitles.</source>
        <comment>360450</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Sceglie il carattere dei sottotitoli delle sezioni.</translation>
    </message>
    <message>
        <source>Chooses the font of the third heading line, the editorial notes, the page numbers and the footnote.</source>
        <comment>360458</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Sceglie il carattere della terza riga d&apos;intestazione, delle note editoriali, dei numeri di pagina e della nota a piè di pagina.</translation>
    </message>
    <message>
        <source>Chooses the font of the lyrics.</source>
        <comment>360459</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Sceglie il carattere del testo cantato.</translation>
    </message>
    <message>
        <source>Chooses the font of the bar numbers.</source>
        <comment>360453</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Sceglie il carattere dei numeri di battuta.</translation>
    </message>
    <message>
        <source>Chooses the font of the staff names.</source>
        <comment>360456</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Sceglie il carattere dei nomi dei righi.</translation>
    </message>
    <message>
        <source>The size of the staff-notation font, in points (6 to 16); it stays within 6 points of the tablature size.</source>
        <comment>328275</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>La dimensione del carattere della notazione su pentagramma, in punti (da 6 a 16); resta entro 6 punti dalla dimensione dell&apos;intavolatura.</translation>
    </message>
    <message>
        <source>Prints the staff notation in bold.</source>
        <comment>328786</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Stampa in grassetto la notazione su pentagramma.</translation>
    </message>
    <message>
        <source>The sections that print. Select some and press -&gt; to leave them out.</source>
        <comment>327976</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Le sezioni che vengono stampate. Selezionarne alcune e premere -&gt; per escluderle.</translation>
    </message>
    <message>
        <source>The sections that do not print. Select some and press &lt;- to print them again.</source>
        <comment>327977</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Le sezioni che non vengono stampate. Selezionarne alcune e premere &lt;- per stamparle di nuovo.</translation>
    </message>
    <message>
        <source>Leaves the selected sections out of printing; one section always stays printed.</source>
        <comment>327978</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Esclude dalla stampa le sezioni selezionate; almeno una sezione resta sempre stampata.</translation>
    </message>
    <message>
        <source>Prints the selected sections again.</source>
        <comment>327979</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Stampa di nuovo le sezioni selezionate.</translation>
    </message>
    <message>
        <source>The notation size keeps within 6 points of the tablature size (%1 points): enter an integer between %2 and %3.</source>
        <comment>38743</comment>
        <extracomment>The Fonts page of the Page &amp; Layout Options: %1 is the tablature size, %2 and %3 the notation sizes allowed beside it</extracomment>
        <translation>La dimensione della notazione resta entro 6 punti da quella dell&apos;intavolatura (%1 punti): immettere un numero intero compreso tra %2 e %3.</translation>
    </message>
</context>
<context>
    <name>StringTable/platform</name>
    <message>
        <source>Enter an integer.</source>
        <comment>61712</comment>
        <translation>Immettere un numero intero.</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <comment>61713</comment>
        <translation>Immettere un numero.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <comment>61714</comment>
        <translation>Immettere un numero intero compreso tra %1 e %2.</translation>
    </message>
    <message>
        <source>Enter a number between %1 and %2.</source>
        <comment>61715</comment>
        <translation>Immettere un numero compreso tra %1 e %2.</translation>
    </message>
    <message>
        <source>Enter an integer between 0 and 255.</source>
        <comment>61718</comment>
        <translation type="vanished">Immettere un numero intero compreso tra 0 e 255.</translation>
    </message>
    <message>
        <source>Enter a positive integer.</source>
        <comment>61719</comment>
        <translation>Immettere un numero intero positivo.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <comment>61900</comment>
        <translation>Formato di file imprevisto.</translation>
    </message>
    <message>
        <source>Tried to write to an archive opened for loading.</source>
        <comment>61901</comment>
        <translation>Tentativo di scrivere in un archivio aperto per la lettura.</translation>
    </message>
    <message>
        <source>Unexpected end of file while reading the document.</source>
        <comment>61902</comment>
        <translation>Fine del file imprevista durante la lettura del documento.</translation>
    </message>
    <message>
        <source>Tried to read from an archive opened for storing.</source>
        <comment>61903</comment>
        <translation>Tentativo di leggere da un archivio aperto per la scrittura.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <comment>61904</comment>
        <translation>Formato di file imprevisto.</translation>
    </message>
    <message>
        <source>Unexpected object in the file.</source>
        <comment>61905</comment>
        <translation>Oggetto imprevisto nel file.</translation>
    </message>
    <message>
        <source>Unsupported version of an object in the file.</source>
        <comment>61906</comment>
        <translation>Versione non supportata di un oggetto nel file.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <comment>61920</comment>
        <translation>Errore imprevisto durante l&apos;accesso a %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <comment>61921</comment>
        <translation>%1 non è stato trovato.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <comment>61922</comment>
        <translation>%1 contiene un percorso non valido.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <comment>61923</comment>
        <translation>Impossibile aprire %1: ci sono troppi file aperti.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <comment>61924</comment>
        <translation>Accesso a %1 negato.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <comment>61925</comment>
        <translation>Un handle di file non valido è stato associato a %1.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <comment>61926</comment>
        <translation>Impossibile creare %1: la cartella è piena.</translation>
    </message>
    <message>
        <source>An error occurred while seeking in %1.</source>
        <comment>61927</comment>
        <translation>Errore durante il posizionamento in %1.</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <comment>61928</comment>
        <translation>Errore hardware di I/O durante l&apos;accesso a %1.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <comment>61929</comment>
        <translation>Violazione di condivisione durante l&apos;accesso a %1.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <comment>61930</comment>
        <translation>Violazione di blocco durante l&apos;accesso a %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <comment>61931</comment>
        <translation>Disco pieno durante l&apos;accesso a %1.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <comment>61932</comment>
        <translation>Tentativo di accedere a %1 oltre la sua fine.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <comment>61940</comment>
        <translation>Memoria esaurita.</translation>
    </message>
    <message>
        <source>An invalid argument was encountered.</source>
        <comment>61941</comment>
        <translation>Argomento non valido.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <comment>61942</comment>
        <translation>Errore imprevisto.</translation>
    </message>
    <message>
        <source>The file %1 would exceed the largest file size allowed.</source>
        <comment>61933</comment>
        <translation>Il file %1 supererebbe la dimensione massima consentita per un file.</translation>
    </message>
    <message>
        <source>The file was made by a newer version of Velmaro, which this version cannot read.</source>
        <comment>61907</comment>
        <translation>Il file è stato creato da una versione più recente di Velmaro; questa versione non può leggerlo.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <comment>61934</comment>
        <translation>%1 è una cartella, non un file.</translation>
    </message>
    <message>
        <source>%1 belongs to another user: its owner could not be kept, so the file was not replaced.</source>
        <comment>61935</comment>
        <translation>%1 appartiene a un altro utente: non è stato possibile mantenerne il proprietario, quindi il file non è stato sostituito.</translation>
    </message>
</context>
<context>
    <name>StringTable/preview</name>
    <message>
        <source>Options</source>
        <comment>37701</comment>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <comment>61505</comment>
        <translation>&amp;Una pagina</translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <comment>61506</comment>
        <translation>&amp;Due pagine</translation>
    </message>
    <message>
        <source>Page %1</source>
        <comment>61507</comment>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <source>Pages %1-%2</source>
        <comment>61508</comment>
        <translation>Pagine %1-%2</translation>
    </message>
</context>
<context>
    <name>StringTable/printing</name>
    <message>
        <source>Could not start print job.</source>
        <comment>61702</comment>
        <translation>Impossibile avviare il lavoro di stampa.</translation>
    </message>
    <message>
        <source>Page %1 could not be printed. The print job was stopped.</source>
        <comment>38140</comment>
        <translation>Impossibile stampare la pagina %1. Il lavoro di stampa è stato interrotto.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; does not exist. Nothing was printed.</source>
        <comment>38141</comment>
        <translation>La stampante «%1» non esiste. Non è stato stampato nulla.</translation>
    </message>
    <message>
        <source>on %1</source>
        <comment>38142</comment>
        <translation>su %1</translation>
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
        <translation>Alcuni cori non sono associati
a una nota nella battuta %d
Cambiare la scelta dello strumento</translation>
    </message>
    <message>
        <source>Instrument Tuning</source>
        <comment>37680</comment>
        <translation>Accordatura dello strumento</translation>
    </message>
    <message>
        <source>Some of the transposed notes in measure %d are no longer
associated with a course of the current instrument.
They will not be written to the transposed staff</source>
        <comment>37681</comment>
        <translation>Alcune note trasposte nella battuta %d non sono più
associate a un coro dello strumento corrente.
Non verranno scritte nel rigo trasposto</translation>
    </message>
    <message>
        <source>Cannot split measure in staff %d, layer %d
because there is only one note</source>
        <comment>37735</comment>
        <translation>Impossibile dividere la battuta nel rigo %d, voce %d,
perché contiene una sola nota</translation>
    </message>
    <message>
        <source>The instrument tuning sheet is not available.</source>
        <comment>61820</comment>
        <translation>La finestra dell&apos;accordatura dello strumento non è disponibile.</translation>
    </message>
    <message>
        <source>Some notes in measure %d would leave the staff when transposed.
The staff is not transposed.</source>
        <comment>61821</comment>
        <translation>Alcune note della battuta %d uscirebbero dal rigo con la trasposizione.
Il rigo non è stato trasposto.</translation>
    </message>
</context>
<context>
    <name>StringTable/sectionoptions</name>
    <message>
        <source>Tablature &amp; Notation Styles</source>
        <comment>37694</comment>
        <translation>Stili di intavolatura &amp; notazione</translation>
    </message>
    <message>
        <source>German Tablature</source>
        <comment>37702</comment>
        <translation>Intavolatura tedesca</translation>
    </message>
    <message>
        <source>Section Options</source>
        <comment>37703</comment>
        <translation>Opzioni della sezione</translation>
    </message>
    <message>
        <source>Rearrange</source>
        <comment>37704</comment>
        <translation>Riorganizza</translation>
    </message>
    <message>
        <source>The title of the section, as it prints above its first system. Bold, italic, underline, colour and alignment are kept; the font is chosen on the Fonts page.</source>
        <comment>327881</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Il titolo della sezione, come viene stampato sopra il primo sistema. Grassetto, corsivo, sottolineato, colore e allineamento vengono mantenuti; il carattere si sceglie nella pagina Caratteri.</translation>
    </message>
    <message>
        <source>The composer&apos;s name or a third heading line, printed under the subtitle.</source>
        <comment>327882</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Il nome del compositore o una terza riga d&apos;intestazione, stampata sotto il sottotitolo.</translation>
    </message>
    <message>
        <source>Writes French tablature letters in the spaces between the lines instead of on them.</source>
        <comment>327883</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Scrive le lettere dell&apos;intavolatura francese negli spazi tra le linee invece che sulle linee.</translation>
    </message>
    <message>
        <source>The subtitle of the section, printed under its title.</source>
        <comment>327948</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Il sottotitolo della sezione, stampato sotto il titolo.</translation>
    </message>
    <message>
        <source>Added to the bar numbers: bar 1 prints as 1 plus this number.</source>
        <comment>327953</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Aggiunto ai numeri di battuta: la battuta 1 viene stampata come 1 più questo numero.</translation>
    </message>
    <message>
        <source>Numbers every bar whose number is a multiple of this one (0 to 255); 0 numbers none.</source>
        <comment>327954</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Numera ogni battuta il cui numero è multiplo di questo (da 0 a 255); con 0 non ne numera nessuna.</translation>
    </message>
    <message>
        <source>Prints the titles of every section at the left margin.</source>
        <comment>327955</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Stampa i titoli di ogni sezione al margine sinistro.</translation>
    </message>
    <message>
        <source>Prints the titles of every section centred between the margins.</source>
        <comment>327956</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Stampa i titoli di ogni sezione centrati tra i margini.</translation>
    </message>
    <message>
        <source>Stretches the bars of every system to the right margin.</source>
        <comment>327974</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Allarga le battute di ogni sistema fino al margine destro.</translation>
    </message>
    <message>
        <source>Begins the section at the top of a new page.</source>
        <comment>327980</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Inizia la sezione in cima a una nuova pagina.</translation>
    </message>
    <message>
        <source>Prints no page number on the page where the section begins.</source>
        <comment>327981</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Non stampa il numero di pagina sulla pagina in cui inizia la sezione.</translation>
    </message>
    <message>
        <source>Spaces the notes in proportion to their values.</source>
        <comment>328004</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Spazia le note in proporzione ai loro valori.</translation>
    </message>
    <message>
        <source>The number of lines of the tablature staff.</source>
        <comment>328005</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Il numero di linee del rigo di intavolatura.</translation>
    </message>
    <message>
        <source>Prints fermatas over the rhythm signs instead of over the letters.</source>
        <comment>328006</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Stampa le corone sopra i segni ritmici invece che sopra le lettere.</translation>
    </message>
    <message>
        <source>Draws the tablature rhythm signs with the stems of the tablature font.</source>
        <comment>328036</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Disegna i segni ritmici dell&apos;intavolatura con i gambi del carattere dell&apos;intavolatura.</translation>
    </message>
    <message>
        <source>Chooses the staff whose values the page shows.</source>
        <comment>328039</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Sceglie il rigo di cui la pagina mostra i valori.</translation>
    </message>
    <message>
        <source>Moves the first system of the section in from the left margin, in centimetres (0 to 5).</source>
        <comment>328040</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Sposta il primo sistema della sezione verso l&apos;interno dal margine sinistro, in centimetri (da 0 a 5).</translation>
    </message>
    <message>
        <source>Breaks the bar lines between the staves of a system.</source>
        <comment>328043</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Interrompe le stanghette tra i righi di un sistema.</translation>
    </message>
    <message>
        <source>Ends each line of staff notation with a direct, which shows the first note of the next line.</source>
        <comment>328044</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Termina ogni riga di notazione su pentagramma con un custos, che mostra la prima nota della riga seguente.</translation>
    </message>
    <message>
        <source>The smallest space between two signs, in hundredths of a millimetre (10 to 1200).</source>
        <comment>328057</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Lo spazio minimo tra due segni, in centesimi di millimetro (da 10 a 1200).</translation>
    </message>
    <message>
        <source>Draws the slurs of this staff thicker.</source>
        <comment>328100</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Disegna più spesse le legature di questo rigo.</translation>
    </message>
    <message>
        <source>Chooses the layer whose stems the page shows.</source>
        <comment>328102</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Sceglie la voce di cui la pagina mostra i gambi.</translation>
    </message>
    <message>
        <source>The space of the double whole note against the smallest step (1 to 2).</source>
        <comment>328103</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Lo spazio della breve rispetto al passo più piccolo (da 1 a 2).</translation>
    </message>
    <message>
        <source>The space of the whole note against the smallest step (1 to 2).</source>
        <comment>328104</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Lo spazio della semibreve rispetto al passo più piccolo (da 1 a 2).</translation>
    </message>
    <message>
        <source>The space of the half note against the smallest step (1 to 2).</source>
        <comment>328105</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Lo spazio della minima rispetto al passo più piccolo (da 1 a 2).</translation>
    </message>
    <message>
        <source>The space of the quarter note against the smallest step (1 to 2).</source>
        <comment>328106</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Lo spazio della semiminima rispetto al passo più piccolo (da 1 a 2).</translation>
    </message>
    <message>
        <source>The space of the eighth note against the smallest step (1 to 2).</source>
        <comment>328107</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Lo spazio della croma rispetto al passo più piccolo (da 1 a 2).</translation>
    </message>
    <message>
        <source>The space of the sixteenth note against the smallest step (1 to 2).</source>
        <comment>328108</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Lo spazio della semicroma rispetto al passo più piccolo (da 1 a 2).</translation>
    </message>
    <message>
        <source>The space of the thirty-second note against the smallest step (1 to 2).</source>
        <comment>328109</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Lo spazio della biscroma rispetto al passo più piccolo (da 1 a 2).</translation>
    </message>
    <message>
        <source>The space of the four-whole-note value against the smallest step (0 to 2); 0 packs every value.</source>
        <comment>328111</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Lo spazio della lunga rispetto al passo più piccolo (da 0 a 2); con 0 tutti i valori sono compattati.</translation>
    </message>
    <message>
        <source>Fixes the stems only where another layer has notes at the same time.</source>
        <comment>328113</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Fissa i gambi solo dove un&apos;altra voce ha note nello stesso momento.</translation>
    </message>
    <message>
        <source>Draws every stem of this layer downwards.</source>
        <comment>328114</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Disegna verso il basso tutti i gambi di questa voce.</translation>
    </message>
    <message>
        <source>Draws every stem of this layer upwards.</source>
        <comment>328115</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Disegna verso l&apos;alto tutti i gambi di questa voce.</translation>
    </message>
    <message>
        <source>Gives every note the same space.</source>
        <comment>328117</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Dà lo stesso spazio a ogni nota.</translation>
    </message>
    <message>
        <source>Spaces the notes as modern engraving does: longer values get a little more room.</source>
        <comment>328118</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Spazia le note come nell&apos;incisione moderna: i valori più lunghi hanno un po&apos; più di spazio.</translation>
    </message>
    <message>
        <source>The first bar that carries a number.</source>
        <comment>328125</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>La prima battuta che porta un numero.</translation>
    </message>
    <message>
        <source>Stretches the last bar of the section to the right margin.</source>
        <comment>328126</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Allarga l&apos;ultima battuta della sezione fino al margine destro.</translation>
    </message>
    <message>
        <source>Numbers the first bar of every system.</source>
        <comment>328127</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Numera la prima battuta di ogni sistema.</translation>
    </message>
    <message>
        <source>Prints the numbers on the first staff of every group of staves.</source>
        <comment>328128</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Stampa i numeri sul primo rigo di ogni gruppo di righi.</translation>
    </message>
    <message>
        <source>Prints every bar number in a box.</source>
        <comment>328129</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Stampa ogni numero di battuta in un riquadro.</translation>
    </message>
    <message>
        <source>Prints the words of this staff above its notes.</source>
        <comment>328150</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Stampa le parole di questo rigo sopra le sue note.</translation>
    </message>
    <message>
        <source>The height of the lines of first and second endings (1 to 20).</source>
        <comment>328154</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>L&apos;altezza delle linee di prima e seconda volta (da 1 a 20).</translation>
    </message>
    <message>
        <source>Places this many bars on every system (0 to 32); 0 lets the systems take as many as fit.</source>
        <comment>328186</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Colloca questo numero di battute su ogni sistema (da 0 a 32); con 0 i sistemi ne contengono quante ne entrano.</translation>
    </message>
    <message>
        <source>Chooses the form of German tablature.</source>
        <comment>328188</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Sceglie la forma dell&apos;intavolatura tedesca.</translation>
    </message>
    <message>
        <source>Chooses how the tablature is written: Italian, French, Spanish or guitar, Neapolitan, or German.</source>
        <comment>328189</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Sceglie come si scrive l&apos;intavolatura: italiana, francese, spagnola o per chitarra, napoletana o tedesca.</translation>
    </message>
    <message>
        <source>Makes this staff a continuo staff with figures under its bass.</source>
        <comment>328191</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Fa di questo rigo un rigo di continuo con i numeri sotto il basso.</translation>
    </message>
    <message>
        <source>Prints the tempo markings of the bars.</source>
        <comment>328223</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Stampa le indicazioni di tempo delle battute.</translation>
    </message>
    <message>
        <source>Chooses the shape of the tablature rhythm signs: flags or notes.</source>
        <comment>328271</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Sceglie la forma dei segni ritmici dell&apos;intavolatura: bandierine o note.</translation>
    </message>
    <message>
        <source>Chooses the note heads of staff notation: lozenges or ovals.</source>
        <comment>328272</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Sceglie le teste delle note della notazione su pentagramma: rombi od ovali.</translation>
    </message>
    <message>
        <source>Deletes the displacements of the notes in the chords of the section when the options are applied.</source>
        <comment>328278</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Elimina gli spostamenti delle note negli accordi della sezione quando si applicano le opzioni.</translation>
    </message>
    <message>
        <source>Chooses whether a rhythm sign with one flag stands for a quarter note or for a half note.</source>
        <comment>328682</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Sceglie se un segno ritmico con una bandierina vale una semiminima o una minima.</translation>
    </message>
    <message>
        <source>Applies the values of this page to every section of the document.</source>
        <comment>328714</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Applica i valori di questa pagina a tutte le sezioni del documento.</translation>
    </message>
    <message>
        <source>The space between this staff and the next one, in centimetres (0 to 10).</source>
        <comment>328717</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Lo spazio tra questo rigo e il successivo, in centimetri (da 0 a 10).</translation>
    </message>
    <message>
        <source>The thickness of slurs and forks (0 to 4).</source>
        <comment>328759</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Lo spessore di legature e forcelle (da 0 a 4).</translation>
    </message>
    <message>
        <source>Lists no entry for this section in the table of contents.</source>
        <comment>328767</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Non elenca questa sezione nell&apos;indice.</translation>
    </message>
    <message>
        <source>Enter a number between 1 and 2, or 0 as the factor of 4 to pack the notes.</source>
        <comment>38740</comment>
        <extracomment>A scaling factor of the Note Spacing page typed below 1 while the notes are not packed</extracomment>
        <translation>Immettere un numero compreso tra 1 e 2, oppure 0 come fattore di 4 per compattare le note.</translation>
    </message>
</context>
<context>
    <name>StringTable/tabdrawing</name>
    <message>
        <source>Position higher than 12th fret
cannot be converted in Neapolitan tablature at measure #%d</source>
        <comment>37643</comment>
        <translation type="vanished">Le posizioni oltre il 12° tasto
non possono essere convertite in intavolatura napoletana alla battuta n. %d</translation>
    </message>
    <message>
        <source>Position higher than 12th fret
cannot be converted in German tablature at measure #%d</source>
        <comment>37644</comment>
        <translation type="vanished">Le posizioni oltre il 12° tasto
non possono essere convertite in intavolatura tedesca alla battuta n. %d</translation>
    </message>
    <message>
        <source>Stopped basses lower than 8th course
cannot be converted in Italian tablature at measure #%d</source>
        <comment>37645</comment>
        <translation type="vanished">I bassi tastati sotto l&apos;8° coro
non possono essere convertiti in intavolatura italiana alla battuta n. %d</translation>
    </message>
    <message>
        <source>Basses lower than 14th course cannot be converted
in French tablature at measure #%d</source>
        <comment>37646</comment>
        <translation type="vanished">I bassi sotto il 14° coro non possono essere convertiti
in intavolatura francese alla battuta n. %d</translation>
    </message>
    <message>
        <source>Bass courses below the 6th course
cannot be shown in Neapolitan tablature at measure #%d</source>
        <comment>61810</comment>
        <translation type="vanished">I cori bassi sotto il 6° coro
non si possono mostrare nell&apos;intavolatura napoletana alla battuta n. %d</translation>
    </message>
    <message>
        <source>Bass courses below the 6th course
cannot be shown in German tablature at measure #%d</source>
        <comment>61811</comment>
        <translation type="vanished">I cori bassi sotto il 6° coro
non si possono mostrare nell&apos;intavolatura tedesca alla battuta n. %d</translation>
    </message>
    <message>
        <source>Bass courses below the 6th course
cannot be shown in Neapolitan tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>61810</comment>
        <translation>I cori bassi sotto il 6° coro
non si possono mostrare nell&apos;intavolatura napoletana alla battuta n. %1
Battute con note omesse: %2</translation>
    </message>
    <message>
        <source>Bass courses below the 6th course
cannot be shown in German tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>61811</comment>
        <translation>I cori bassi sotto il 6° coro
non si possono mostrare nell&apos;intavolatura tedesca alla battuta n. %1
Battute con note omesse: %2</translation>
    </message>
    <message>
        <source>Position higher than 12th fret
cannot be converted in Neapolitan tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>37643</comment>
        <translation>Le posizioni oltre il 12° tasto
non possono essere convertite in intavolatura napoletana alla battuta n. %1
Battute con note omesse: %2</translation>
    </message>
    <message>
        <source>Position higher than 12th fret
cannot be converted in German tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>37644</comment>
        <translation>Le posizioni oltre il 12° tasto
non possono essere convertite in intavolatura tedesca alla battuta n. %1
Battute con note omesse: %2</translation>
    </message>
    <message>
        <source>Stopped basses lower than 8th course
cannot be converted in Italian tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>37645</comment>
        <translation>I bassi tastati sotto l&apos;8° coro
non possono essere convertiti in intavolatura italiana alla battuta n. %1
Battute con note omesse: %2</translation>
    </message>
    <message>
        <source>Basses lower than 14th course cannot be converted
in French tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>37646</comment>
        <translation>I bassi sotto il 14° coro non possono essere convertiti
in intavolatura francese alla battuta n. %1
Battute con note omesse: %2</translation>
    </message>
    <message>
        <source>Stopped basses lower than 8th course
cannot be converted in Spanish tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>61812</comment>
        <translation>I bassi tastati sotto l&apos;8° coro
non possono essere convertiti in intavolatura spagnola alla battuta n. %1
Battute con note omesse: %2</translation>
    </message>
    <message>
        <source>A second bass struck with another
cannot be shown in Italian tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>61813</comment>
        <translation>Un secondo basso suonato insieme a un altro
non si può mostrare nell&apos;intavolatura italiana alla battuta n. %1
Battute con note omesse: %2</translation>
    </message>
    <message>
        <source>A second bass struck with another
cannot be shown in Spanish tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>61814</comment>
        <translation>Un secondo basso suonato insieme a un altro
non si può mostrare nell&apos;intavolatura spagnola alla battuta n. %1
Battute con note omesse: %2</translation>
    </message>
    <message>
        <source>Bass courses below the 6th course
cannot be shown on French staves of five or four lines at measure #%1
Measures with notes left out: %2</source>
        <comment>61815</comment>
        <translation>I cori bassi sotto il 6° coro
non si possono mostrare su un rigo francese di cinque o quattro linee alla battuta n. %1
Battute con note omesse: %2</translation>
    </message>
    <message>
        <source>Bass courses below the 6th course
cannot be shown on Italian staves of five or four lines at measure #%1
Measures with notes left out: %2</source>
        <comment>61816</comment>
        <translation>I cori bassi sotto il 6° coro
non si possono mostrare su un rigo italiano di cinque o quattro linee alla battuta n. %1
Battute con note omesse: %2</translation>
    </message>
    <message>
        <source>Notes on the 6th course
cannot be shown on Italian staves of four lines at measure #%1
Measures with notes left out: %2</source>
        <comment>61817</comment>
        <translation>Le note sul 6° coro
non si possono mostrare su un rigo italiano di quattro linee alla battuta n. %1
Battute con note omesse: %2</translation>
    </message>
</context>
<context>
    <name>StringTable/texteditor</name>
    <message>
        <source>This is not a valid number.</source>
        <comment>37686</comment>
        <translation>Questo non è un numero valido.</translation>
    </message>
    <message>
        <source>The number must be between 1 and 1638.</source>
        <comment>37687</comment>
        <translation>Il numero deve essere compreso tra 1 e 1638.</translation>
    </message>
    <message>
        <source> - Preface</source>
        <comment>37695</comment>
        <translation> - Prefazione</translation>
    </message>
    <message>
        <source> - Postscript</source>
        <comment>37696</comment>
        <translation> - Poscritto</translation>
    </message>
    <message>
        <source> - Table of Contents</source>
        <comment>37697</comment>
        <translation> - Indice</translation>
    </message>
    <message>
        <source> - Text at beginning</source>
        <comment>37698</comment>
        <translation> - Testo all&apos;inizio</translation>
    </message>
    <message>
        <source> - Text at end</source>
        <comment>37699</comment>
        <translation> - Testo alla fine</translation>
    </message>
    <message>
        <source> - Cover page</source>
        <comment>37700</comment>
        <translation> - Frontespizio</translation>
    </message>
    <message>
        <source>Rich Text (RTF)
text with font and paragraph formatting</source>
        <comment>61590</comment>
        <translation>Testo RTF
testo con formattazione dei caratteri e dei paragrafi</translation>
    </message>
    <message>
        <source>Unformatted Text
text without any formatting</source>
        <comment>61591</comment>
        <translation>Testo non formattato
testo senza alcuna formattazione</translation>
    </message>
    <message>
        <source>Command failed.</source>
        <comment>61705</comment>
        <translation>Comando non riuscito.</translation>
    </message>
    <message>
        <source>Failed to create object.</source>
        <comment>61839</comment>
        <translation>Impossibile creare l&apos;oggetto.</translation>
    </message>
    <message>
        <source>Picture
the picture, embedded in the text</source>
        <comment>38320</comment>
        <translation>Immagine
l&apos;immagine, incorporata nel testo</translation>
    </message>
    <message>
        <source>Change the current selection font
Change Font</source>
        <comment>165</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Cambia il carattere della selezione corrente
Cambia carattere</translation>
    </message>
    <message>
        <source>Change the current selection font size
Font Size</source>
        <comment>166</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Cambia la dimensione del carattere della selezione corrente
Dimensione carattere</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <comment>32780</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Annulla l&apos;ultima azione
Annulla</translation>
    </message>
    <message>
        <source>Set the current selection to bold
Bold</source>
        <comment>32799</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Imposta in grassetto la selezione corrente
Grassetto</translation>
    </message>
    <message>
        <source>Set the current selection to italic
Italic</source>
        <comment>32905</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Imposta in corsivo la selezione corrente
Corsivo</translation>
    </message>
    <message>
        <source>Underline the selection with a simple line
Simple underline</source>
        <comment>33011</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Sottolinea la selezione con una linea semplice
Sottolineato semplice</translation>
    </message>
    <message>
        <source>Underline the selection with a dotted line
Dotted underline</source>
        <comment>33012</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Sottolinea la selezione con una linea punteggiata
Sottolineato punteggiato</translation>
    </message>
    <message>
        <source>Underline the selection with a dashed line
Dashed underline</source>
        <comment>33013</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Sottolinea la selezione con una linea tratteggiata
Sottolineato tratteggiato</translation>
    </message>
    <message>
        <source>Underline the selection with a dash-dot line
Dash-dot underline</source>
        <comment>33014</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Sottolinea la selezione con una linea tratto-punto
Sottolineato tratto-punto</translation>
    </message>
    <message>
        <source>Underline the selection with a dash-dot-dot line
Dash-dot-dot underline</source>
        <comment>33015</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Sottolinea la selezione con una linea tratto-punto-punto
Sottolineato tratto-punto-punto</translation>
    </message>
    <message>
        <source>Underline the selection with a wave line
Wave underline</source>
        <comment>33016</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Sottolinea la selezione con una linea ondulata
Sottolineato ondulato</translation>
    </message>
    <message>
        <source>Underline the selection with a thick line
Thick underline</source>
        <comment>33017</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Sottolinea la selezione con una linea spessa
Sottolineato spesso</translation>
    </message>
    <message>
        <source>The current selection as superscript
Superscript</source>
        <comment>33036</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>La selezione corrente in apice
Apice</translation>
    </message>
    <message>
        <source>The current selection as subscript
Subscript</source>
        <comment>33037</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>La selezione corrente in pedice
Pedice</translation>
    </message>
    <message>
        <source>Change the current selection character color
Character color</source>
        <comment>32906</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Cambia il colore dei caratteri della selezione corrente
Colore carattere</translation>
    </message>
    <message>
        <source>Change the current selection background color
Background color</source>
        <comment>33043</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Cambia il colore di sfondo della selezione corrente
Colore sfondo</translation>
    </message>
    <message>
        <source>Align paragraph to left margin
Left align</source>
        <comment>32909</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Allinea il paragrafo al margine sinistro
Allinea a sinistra</translation>
    </message>
    <message>
        <source>Align paragraph to right margin
Right align</source>
        <comment>32911</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Allinea il paragrafo al margine destro
Allinea a destra</translation>
    </message>
    <message>
        <source>Center the current paragraph in the page
Center paragraph</source>
        <comment>32910</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Centra il paragrafo corrente nella pagina
Centra paragrafo</translation>
    </message>
    <message>
        <source>Full justify paragraph
Justify</source>
        <comment>32912</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Giustifica il paragrafo
Giustifica</translation>
    </message>
    <message>
        <source>Single line spacing
Single line spacing</source>
        <comment>33039</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Interlinea singola
Interlinea singola</translation>
    </message>
    <message>
        <source>One and half line spacing
1.5 line spacing</source>
        <comment>33040</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Interlinea una e mezza
Interlinea 1,5</translation>
    </message>
    <message>
        <source>Double line spacing
Double line spacing</source>
        <comment>33041</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Interlinea doppia
Interlinea doppia</translation>
    </message>
    <message>
        <source>Marks every paragraph with a dot
Dotted list</source>
        <comment>33020</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Contrassegna ogni paragrafo con un punto
Elenco puntato</translation>
    </message>
    <message>
        <source>Marks every paragraph with a progressive number
Numbered list</source>
        <comment>33021</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Contrassegna ogni paragrafo con un numero progressivo
Elenco numerato</translation>
    </message>
    <message>
        <source>Marks every paragraph with a progressive lowercase letter
Alphabetic list</source>
        <comment>33022</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Contrassegna ogni paragrafo con una lettera minuscola progressiva
Elenco alfabetico</translation>
    </message>
    <message>
        <source>Marks every paragraph with a progressive uppercase letter
Alphabetic list</source>
        <comment>33023</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Contrassegna ogni paragrafo con una lettera maiuscola progressiva
Elenco alfabetico</translation>
    </message>
    <message>
        <source>Marks every paragraph with a progressive lowercase numeral
Numeral list</source>
        <comment>33024</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Contrassegna ogni paragrafo con un numero romano minuscolo progressivo
Elenco in numeri romani</translation>
    </message>
    <message>
        <source>Marks every paragraph with a progressive uppercase numeral
Numeral list</source>
        <comment>33025</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Contrassegna ogni paragrafo con un numero romano maiuscolo progressivo
Elenco in numeri romani</translation>
    </message>
    <message>
        <source>Number, letters and numerals have right parenthesis
Right parenthesis</source>
        <comment>33027</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Numeri, lettere e numeri romani seguiti da una parentesi chiusa
Parentesi chiusa</translation>
    </message>
    <message>
        <source>Number, letters and numerals are enclosed in parenthesis
Enclose in parenthesis</source>
        <comment>33028</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Numeri, lettere e numeri romani racchiusi tra parentesi
Tra parentesi</translation>
    </message>
    <message>
        <source>Number, letters and numerals have a dot to the right
Right dots</source>
        <comment>33029</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Numeri, lettere e numeri romani seguiti da un punto
Punto a destra</translation>
    </message>
    <message>
        <source>Number, letters and numerals have no parenthesis nor dots
Plain numeral</source>
        <comment>33030</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Numeri, lettere e numeri romani senza parentesi né punti
Numero semplice</translation>
    </message>
    <message>
        <source>No numbers or letter
No numbers</source>
        <comment>33031</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Nessun numero o lettera
Nessun numero</translation>
    </message>
    <message>
        <source>Paste from the clipboard and embed objects
Special Paste</source>
        <comment>32829</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Incolla dagli appunti e incorpora gli oggetti
Incolla speciale</translation>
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
        <translation>pollice</translation>
    </message>
    <message>
        <source>inches</source>
        <comment>172</comment>
        <extracomment>The ruler&apos;s units</extracomment>
        <translation>pollici</translation>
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
        <translation>Aggiunge un capitolo vuoto dopo quello mostrato e lo mostra.</translation>
    </message>
    <message>
        <source>Deletes the chapter shown, its text and its pictures; the next chapter is shown.</source>
        <comment>328748</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Elimina il capitolo mostrato, il suo testo e le sue immagini; viene mostrato il capitolo seguente.</translation>
    </message>
    <message>
        <source>Shows the chapter before this one, keeping what you wrote here.</source>
        <comment>328746</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Mostra il capitolo precedente, mantenendo ciò che hai scritto qui.</translation>
    </message>
    <message>
        <source>Shows the chapter after this one, keeping what you wrote here.</source>
        <comment>328747</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Mostra il capitolo successivo, mantenendo ciò che hai scritto qui.</translation>
    </message>
    <message>
        <source>Prints a table of contents with the header written above; when cleared there is none, and the header is left empty.</source>
        <comment>328686</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Stampa un indice con l&apos;intestazione scritta sopra; se deselezionata non c&apos;è indice e l&apos;intestazione resta vuota.</translation>
    </message>
    <message>
        <source>The size of the entries of the table of contents, in points (8 to 22).</source>
        <comment>328692</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>La dimensione delle voci dell&apos;indice, in punti (da 8 a 22).</translation>
    </message>
    <message>
        <source>Leaves a blank page after the table of contents.</source>
        <comment>328712</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Lascia una pagina bianca dopo l&apos;indice.</translation>
    </message>
    <message>
        <source>Joins each entry to its page number with a dotted line.</source>
        <comment>328715</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Unisce ogni voce al suo numero di pagina con una linea punteggiata.</translation>
    </message>
    <message>
        <source>Joins each entry to its page number with a solid line.</source>
        <comment>328716</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Unisce ogni voce al suo numero di pagina con una linea continua.</translation>
    </message>
    <message>
        <source>Numbers the entries of the table of contents.</source>
        <comment>328697</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Numera le voci dell&apos;indice.</translation>
    </message>
    <message>
        <source>Prints the table of contents in two columns.</source>
        <comment>328690</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Stampa l&apos;indice su due colonne.</translation>
    </message>
    <message>
        <source>Lists each section&apos;s subtitle under its title.</source>
        <comment>328689</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Elenca il sottotitolo di ogni sezione sotto il suo titolo.</translation>
    </message>
    <message>
        <source>Prints the table of contents at the end of the document instead of after the preface.</source>
        <comment>328696</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Stampa l&apos;indice alla fine del documento invece che dopo la prefazione.</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s contents in a form chosen from a list
Paste Special</source>
        <comment>57639</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Incolla il contenuto degli appunti in un formato scelto da un elenco
Incolla speciale</translation>
    </message>
    <message>
        <source>Insert a picture from a file into the text
Insert Object</source>
        <comment>57856</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Inserisce nel testo un&apos;immagine da un file
Inserisci oggetto</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; is not installed.</source>
        <comment>38321</comment>
        <translation>Il carattere &quot;%1&quot; non è installato.</translation>
    </message>
    <message>
        <source>The linked file %1 cannot be found. The picture stays as it was last read from it.</source>
        <comment>38322</comment>
        <translation>Il file collegato %1 non si trova. L&apos;immagine resta com&apos;era all&apos;ultima lettura dal file.</translation>
    </message>
    <message>
        <source>The picture cannot be opened for editing.</source>
        <comment>38323</comment>
        <translation>L&apos;immagine non si può aprire per la modifica.</translation>
    </message>
    <message>
        <source>SVG Drawing
the drawing, embedded in the text as a picture</source>
        <comment>38324</comment>
        <translation>Disegno SVG
il disegno, incorporato nel testo come immagine</translation>
    </message>
    <message>
        <source>PDF Document
the document&apos;s first page, embedded in the text as a picture</source>
        <comment>38325</comment>
        <translation>Documento PDF
la prima pagina del documento, incorporata nel testo come immagine</translation>
    </message>
</context>
<context>
    <name>StringTable/tunings</name>
    <message>
        <source>Renaissance 6 courses</source>
        <comment>37711</comment>
        <translation>Rinascimentale 6 cori</translation>
    </message>
    <message>
        <source>Renaissance 7 courses</source>
        <comment>37712</comment>
        <translation>Rinascimentale 7 cori</translation>
    </message>
    <message>
        <source>Renaissance 8 courses</source>
        <comment>37713</comment>
        <translation>Rinascimentale 8 cori</translation>
    </message>
    <message>
        <source>Archlute</source>
        <comment>37715</comment>
        <translation>Arciliuto</translation>
    </message>
    <message>
        <source>Baroque guitar</source>
        <comment>37718</comment>
        <translation>Chitarra barocca</translation>
    </message>
    <message>
        <source>Classical guitar</source>
        <comment>37719</comment>
        <translation>Chitarra classica</translation>
    </message>
    <message>
        <source>Custom tuning</source>
        <comment>37720</comment>
        <translation>Accordatura personalizzata</translation>
    </message>
    <message>
        <source>Renaissance guitar (temple viejo)</source>
        <comment>37726</comment>
        <translation>Chitarra rinascimentale (temple viejo)</translation>
    </message>
    <message>
        <source>Renaissance guitar (temple nuevo)</source>
        <comment>37727</comment>
        <translation>Chitarra rinascimentale (temple nuevo)</translation>
    </message>
    <message>
        <source>Cittern 4c (Italian tuning)</source>
        <comment>37728</comment>
        <translation>Cetra 4c (accordatura italiana)</translation>
    </message>
    <message>
        <source>Cittern 4c (French tuning)</source>
        <comment>37729</comment>
        <translation>Cetra 4c (accordatura francese)</translation>
    </message>
    <message>
        <source>Cittern 6c (Dorastino)</source>
        <comment>37730</comment>
        <translation>Cetra 6c (Dorastino)</translation>
    </message>
    <message>
        <source>Cittern 6c (Talmer)</source>
        <comment>37731</comment>
        <translation>Cetra 6c (Talmer)</translation>
    </message>
    <message>
        <source>Cittern 6c (Hostov)</source>
        <comment>37732</comment>
        <translation>Cetra 6c (Hostov)</translation>
    </message>
    <message>
        <source>Cittern 6c (Quilbertus)</source>
        <comment>37733</comment>
        <translation>Cetra 6c (Quilbertus)</translation>
    </message>
    <message>
        <source>The first course of the renaissance lute or chitarrone chosen: the whole tuning moves with it.</source>
        <comment>327996</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Il primo coro del liuto rinascimentale o del chitarrone scelto: tutta l&apos;accordatura si sposta con esso.</translation>
    </message>
    <message>
        <source>The tunings to choose from: the built-in ones, your own (in italics) and the staff&apos;s custom tuning.</source>
        <comment>328743</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Le accordature tra cui scegliere: quelle predefinite, le tue (in corsivo) e l&apos;accordatura personalizzata del rigo.</translation>
    </message>
    <message>
        <source>Writes the staff&apos;s tuning course by course, and can keep it under a name among your own tunings.</source>
        <comment>327995</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Scrive l&apos;accordatura del rigo coro per coro e può conservarla con un nome tra le tue accordature.</translation>
    </message>
    <message>
        <source>Re-fits the staff&apos;s notes to the new tuning so that they sound as before.</source>
        <comment>328239</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Riadatta le note del rigo alla nuova accordatura perché suonino come prima.</translation>
    </message>
    <message>
        <source>Moves the staff&apos;s notes with the first course, so that the tablature keeps its shapes.</source>
        <comment>328240</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Sposta le note del rigo insieme al primo coro, così che l&apos;intavolatura mantenga le sue posizioni.</translation>
    </message>
    <message>
        <source>Tick when course 1 has an octave string.</source>
        <comment>328254</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Seleziona se il coro 1 ha una corda all&apos;ottava.</translation>
    </message>
    <message>
        <source>Tick when course 2 has an octave string.</source>
        <comment>328255</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Seleziona se il coro 2 ha una corda all&apos;ottava.</translation>
    </message>
    <message>
        <source>Tick when course 3 has an octave string.</source>
        <comment>328256</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Seleziona se il coro 3 ha una corda all&apos;ottava.</translation>
    </message>
    <message>
        <source>Tick when course 4 has an octave string.</source>
        <comment>328257</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Seleziona se il coro 4 ha una corda all&apos;ottava.</translation>
    </message>
    <message>
        <source>Tick when course 5 has an octave string.</source>
        <comment>328258</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Seleziona se il coro 5 ha una corda all&apos;ottava.</translation>
    </message>
    <message>
        <source>Tick when course 6 has an octave string.</source>
        <comment>328259</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Seleziona se il coro 6 ha una corda all&apos;ottava.</translation>
    </message>
    <message>
        <source>Tick when course 7 has an octave string.</source>
        <comment>328260</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Seleziona se il coro 7 ha una corda all&apos;ottava.</translation>
    </message>
    <message>
        <source>Tick when course 8 has an octave string.</source>
        <comment>328261</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Seleziona se il coro 8 ha una corda all&apos;ottava.</translation>
    </message>
    <message>
        <source>Tick when course 9 has an octave string.</source>
        <comment>328262</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Seleziona se il coro 9 ha una corda all&apos;ottava.</translation>
    </message>
    <message>
        <source>Tick when course 10 has an octave string.</source>
        <comment>328263</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Seleziona se il coro 10 ha una corda all&apos;ottava.</translation>
    </message>
    <message>
        <source>Tick when course 11 has an octave string.</source>
        <comment>328264</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Seleziona se il coro 11 ha una corda all&apos;ottava.</translation>
    </message>
    <message>
        <source>Tick when course 12 has an octave string.</source>
        <comment>328265</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Seleziona se il coro 12 ha una corda all&apos;ottava.</translation>
    </message>
    <message>
        <source>Tick when course 13 has an octave string.</source>
        <comment>328266</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Seleziona se il coro 13 ha una corda all&apos;ottava.</translation>
    </message>
    <message>
        <source>Tick when course 14 has an octave string.</source>
        <comment>328267</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Seleziona se il coro 14 ha una corda all&apos;ottava.</translation>
    </message>
    <message>
        <source>Tick when course 15 has an octave string.</source>
        <comment>328268</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Seleziona se il coro 15 ha una corda all&apos;ottava.</translation>
    </message>
    <message>
        <source>Tick when course 16 has an octave string.</source>
        <comment>328269</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Seleziona se il coro 16 ha una corda all&apos;ottava.</translation>
    </message>
    <message>
        <source>The pitch of course 1: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328162</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>L&apos;altezza del coro 1: un nome di nota (C, C#, D ... B) e la sua ottava, da 0 a 9 o : per 10, come G5; vuoto se lo strumento non ha questo coro.</translation>
    </message>
    <message>
        <source>The pitch of course 2: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328163</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>L&apos;altezza del coro 2: un nome di nota (C, C#, D ... B) e la sua ottava, da 0 a 9 o : per 10, come G5; vuoto se lo strumento non ha questo coro.</translation>
    </message>
    <message>
        <source>The pitch of course 3: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328164</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>L&apos;altezza del coro 3: un nome di nota (C, C#, D ... B) e la sua ottava, da 0 a 9 o : per 10, come G5; vuoto se lo strumento non ha questo coro.</translation>
    </message>
    <message>
        <source>The pitch of course 4: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328165</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>L&apos;altezza del coro 4: un nome di nota (C, C#, D ... B) e la sua ottava, da 0 a 9 o : per 10, come G5; vuoto se lo strumento non ha questo coro.</translation>
    </message>
    <message>
        <source>The pitch of course 5: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328166</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>L&apos;altezza del coro 5: un nome di nota (C, C#, D ... B) e la sua ottava, da 0 a 9 o : per 10, come G5; vuoto se lo strumento non ha questo coro.</translation>
    </message>
    <message>
        <source>The pitch of course 6: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328167</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>L&apos;altezza del coro 6: un nome di nota (C, C#, D ... B) e la sua ottava, da 0 a 9 o : per 10, come G5; vuoto se lo strumento non ha questo coro.</translation>
    </message>
    <message>
        <source>The pitch of course 7: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328168</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>L&apos;altezza del coro 7: un nome di nota (C, C#, D ... B) e la sua ottava, da 0 a 9 o : per 10, come G5; vuoto se lo strumento non ha questo coro.</translation>
    </message>
    <message>
        <source>The pitch of course 8: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328169</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>L&apos;altezza del coro 8: un nome di nota (C, C#, D ... B) e la sua ottava, da 0 a 9 o : per 10, come G5; vuoto se lo strumento non ha questo coro.</translation>
    </message>
    <message>
        <source>The pitch of course 9: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328170</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>L&apos;altezza del coro 9: un nome di nota (C, C#, D ... B) e la sua ottava, da 0 a 9 o : per 10, come G5; vuoto se lo strumento non ha questo coro.</translation>
    </message>
    <message>
        <source>The pitch of course 10: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328171</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>L&apos;altezza del coro 10: un nome di nota (C, C#, D ... B) e la sua ottava, da 0 a 9 o : per 10, come G5; vuoto se lo strumento non ha questo coro.</translation>
    </message>
    <message>
        <source>The pitch of course 11: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328172</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>L&apos;altezza del coro 11: un nome di nota (C, C#, D ... B) e la sua ottava, da 0 a 9 o : per 10, come G5; vuoto se lo strumento non ha questo coro.</translation>
    </message>
    <message>
        <source>The pitch of course 12: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328173</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>L&apos;altezza del coro 12: un nome di nota (C, C#, D ... B) e la sua ottava, da 0 a 9 o : per 10, come G5; vuoto se lo strumento non ha questo coro.</translation>
    </message>
    <message>
        <source>The pitch of course 13: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328174</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>L&apos;altezza del coro 13: un nome di nota (C, C#, D ... B) e la sua ottava, da 0 a 9 o : per 10, come G5; vuoto se lo strumento non ha questo coro.</translation>
    </message>
    <message>
        <source>The pitch of course 14: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328175</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>L&apos;altezza del coro 14: un nome di nota (C, C#, D ... B) e la sua ottava, da 0 a 9 o : per 10, come G5; vuoto se lo strumento non ha questo coro.</translation>
    </message>
    <message>
        <source>The pitch of course 15: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328176</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>L&apos;altezza del coro 15: un nome di nota (C, C#, D ... B) e la sua ottava, da 0 a 9 o : per 10, come G5; vuoto se lo strumento non ha questo coro.</translation>
    </message>
    <message>
        <source>The pitch of course 16: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328177</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>L&apos;altezza del coro 16: un nome di nota (C, C#, D ... B) e la sua ottava, da 0 a 9 o : per 10, come G5; vuoto se lo strumento non ha questo coro.</translation>
    </message>
    <message>
        <source>Keeps the tuning among your own under the name given, in place of one of the same name, and closes the dialog.</source>
        <comment>360461</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Conserva l&apos;accordatura tra le tue con il nome dato, al posto di una con lo stesso nome, e chiude la finestra.</translation>
    </message>
</context>
<context>
    <name>StringTable/view</name>
    <message>
        <source>Section %d</source>
        <comment>37663</comment>
        <translation>Sezione %d</translation>
    </message>
    <message>
        <source>Layer %d</source>
        <comment>37664</comment>
        <translation>Voce %d</translation>
    </message>
    <message>
        <source>Staff %d</source>
        <comment>37665</comment>
        <translation>Rigo %d</translation>
    </message>
    <message>
        <source>Staff %d, Layer %d</source>
        <comment>37666</comment>
        <translation>Rigo %d, voce %d</translation>
    </message>
    <message>
        <source>Untitled</source>
        <comment>37688</comment>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Measure Attributes</source>
        <comment>37689</comment>
        <translation>Attributi della battuta</translation>
    </message>
    <message>
        <source>Note Attributes</source>
        <comment>37690</comment>
        <translation>Attributi della nota</translation>
    </message>
    <message>
        <source>Insufficient memory for undo.
Continue?</source>
        <comment>1024</comment>
        <translation>Memoria insufficiente per l&apos;annullamento.
Continuare?</translation>
    </message>
    <message>
        <source>short</source>
        <comment>37641</comment>
        <translation>corta</translation>
    </message>
    <message>
        <source>long</source>
        <comment>37642</comment>
        <translation>lunga</translation>
    </message>
    <message>
        <source>No rhythmic symbols for the first
chord of tablature staff #%d
Fix as soon as possible</source>
        <comment>37662</comment>
        <translation>Nessun segno ritmico per il primo
accordo del rigo di intavolatura n. %d
Correggere al più presto</translation>
    </message>
    <message>
        <source>Measure length mismatch at:
  measure %d
  staff %d

Measure is too %s
Stop the check?</source>
        <comment>37668</comment>
        <translation>Lunghezza della battuta non corrispondente a:
  battuta %d
  rigo %d

La battuta è troppo %s
Interrompere la verifica?</translation>
    </message>
    <message>
        <source>Measure length mismatch at:
  measure %d
  staff %d
  layer %d

Measure is too %s
Stop the check?</source>
        <comment>37669</comment>
        <translation>Lunghezza della battuta non corrispondente a:
  battuta %d
  rigo %d
  voce %d

La battuta è troppo %s
Interrompere la verifica?</translation>
    </message>
    <message>
        <source>Measure length doesn&apos;t match meter at:   
  measure %d
  staff %d

Measure is too %s
Stop the check?</source>
        <comment>37670</comment>
        <translation>La lunghezza della battuta non corrisponde al metro a:   
  battuta %d
  rigo %d

La battuta è troppo %s
Interrompere la verifica?</translation>
    </message>
    <message>
        <source>Measure length doesn&apos;t match meter at:   
  measure %d
  staff %d
  layer %d

Measure is too %s
Stop the check?</source>
        <comment>37671</comment>
        <translation>La lunghezza della battuta non corrisponde al metro a:   
  battuta %d
  rigo %d
  voce %d

La battuta è troppo %s
Interrompere la verifica?</translation>
    </message>
    <message>
        <source>No problems found!</source>
        <comment>37672</comment>
        <translation>Nessun problema trovato.</translation>
    </message>
    <message>
        <source>Measure length mismatch at:
  staff %d

Measure is too %s</source>
        <comment>37722</comment>
        <translation>Lunghezza della battuta non corrispondente a:
  rigo %d

La battuta è troppo %s</translation>
    </message>
    <message>
        <source>Measure length mismatch at:
  staff %d
  layer %d

Measure is too %s</source>
        <comment>37723</comment>
        <translation>Lunghezza della battuta non corrispondente a:
  rigo %d
  voce %d

La battuta è troppo %s</translation>
    </message>
    <message>
        <source>Measure length doesn&apos;t match meter at:
  staff %d

Measure is too %s</source>
        <comment>37724</comment>
        <translation>La lunghezza della battuta non corrisponde al metro a:
  rigo %d

La battuta è troppo %s</translation>
    </message>
    <message>
        <source>Measure length doesn&apos;t match meter at:
  staff %d
  layer %d

Measure is too %s</source>
        <comment>37725</comment>
        <translation>La lunghezza della battuta non corrisponde al metro a:
  rigo %d
  voce %d

La battuta è troppo %s</translation>
    </message>
    <message>
        <source>Can not embed this file</source>
        <comment>37673</comment>
        <translation>Impossibile incorporare questo file</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.
%2</source>
        <comment>38160</comment>
        <translation>Impossibile salvare l&apos;immagine come %1.
%2</translation>
    </message>
    <message>
        <source>Can not halve note values anymore</source>
        <comment>37660</comment>
        <translation>Impossibile dimezzare ancora i valori delle note</translation>
    </message>
    <message>
        <source>Can not double note values anymore</source>
        <comment>37661</comment>
        <translation>Impossibile raddoppiare ancora i valori delle note</translation>
    </message>
    <message>
        <source>Not enough staves from the current staff down
It is impossible to paste</source>
        <comment>37656</comment>
        <translation>Non ci sono abbastanza righi dal rigo corrente in giù
Impossibile incollare</translation>
    </message>
    <message>
        <source>Staff types don&apos;t match that
of the selection in memory
It is impossible to paste</source>
        <comment>37657</comment>
        <translation>I tipi di rigo non corrispondono a quelli
della selezione in memoria
Impossibile incollare</translation>
    </message>
    <message>
        <source>Different layers structure in staff %d from
that of the selection in memory
It is impossible to paste</source>
        <comment>37658</comment>
        <translation>La struttura delle voci nel rigo %d è diversa
da quella della selezione in memoria
Impossibile incollare</translation>
    </message>
    <message>
        <source>The existing key structure does not match
that of the selection in memory
It is impossible to paste</source>
        <comment>37659</comment>
        <translation>La struttura delle tonalità esistente non corrisponde
a quella della selezione in memoria
Impossibile incollare</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <comment>61475</comment>
        <translation>Memoria esaurita.</translation>
    </message>
    <message>
        <source>Insufficient memory to perform operation.</source>
        <comment>61706</comment>
        <translation>Memoria insufficiente per eseguire l&apos;operazione.</translation>
    </message>
</context>
<context>
    <name>TextEditorDialogs</name>
    <message>
        <source>Insert Object</source>
        <translation>Inserisci oggetto</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Sfoglia...</translation>
    </message>
    <message>
        <source>&amp;Link to the file</source>
        <translation>&amp;Collega al file</translation>
    </message>
    <message>
        <source>The picture follows the file whenever the file changes.</source>
        <translation>L&apos;immagine segue il file ogni volta che il file cambia.</translation>
    </message>
    <message>
        <source>&amp;Display as icon</source>
        <translation>&amp;Visualizza come icona</translation>
    </message>
    <message>
        <source>&amp;Page of a PDF document:</source>
        <translation>&amp;Pagina di un documento PDF:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;File:</translation>
    </message>
    <message>
        <source>Paste Special</source>
        <translation>Incolla speciale</translation>
    </message>
    <message>
        <source>Object Properties</source>
        <translation>Proprietà dell&apos;oggetto</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>&amp;Scala:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Change Source</source>
        <translation>Cambia origine</translation>
    </message>
    <message>
        <source>&amp;Update Now</source>
        <translation>&amp;Aggiorna ora</translation>
    </message>
    <message>
        <source>&amp;Change Source...</source>
        <translation>&amp;Cambia origine...</translation>
    </message>
    <message>
        <source>&amp;Break Link</source>
        <translation>&amp;Interrompi collegamento</translation>
    </message>
    <message>
        <source>Pictures and PDF documents</source>
        <translation>Immagini e documenti PDF</translation>
    </message>
</context>
</TS>
