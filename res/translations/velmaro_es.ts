<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ApplicationDialogs</name>
    <message>
        <source>Windows Bitmap (*.bmp)|*.bmp|Windows or OS/2 DIB (*.dib)|*.dib|Windows Enhanced Metafile (*.emf)|*.emf|CompuServe Graphic Interchange (*.gif)|*.gif|Windows Icon (*.ico)|*.ico|JPEG Format (*.jpg)|*.jpg|Windows Metafile (*.wmf)|*.wmf|All Files (*.*)|*.*||</source>
        <translation type="vanished">Mapa de bits de Windows (*.bmp)|*.bmp|DIB de Windows u OS/2 (*.dib)|*.dib|Metarchivo mejorado de Windows (*.emf)|*.emf|Formato de intercambio de gráficos de CompuServe (*.gif)|*.gif|Icono de Windows (*.ico)|*.ico|Formato JPEG (*.jpg)|*.jpg|Metarchivo de Windows (*.wmf)|*.wmf|Todos los archivos (*.*)|*.*||</translation>
    </message>
    <message>
        <source>SVG Pictures (*.svg)</source>
        <translation>Imágenes SVG (*.svg)</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp)|*.bmp|Windows or OS/2 DIB (*.dib)|*.dib|Windows Enhanced Metafile (*.emf)|*.emf|CompuServe Graphic Interchange (*.gif)|*.gif|Windows Icon (*.ico)|*.ico|JPEG Format (*.jpg)|*.jpg|Portable Network Graphics (*.png)|*.png|Scalable Vector Graphics (*.svg)|*.svg|Windows Metafile (*.wmf)|*.wmf|All Files (*.*)|*.*||</source>
        <translation>Mapa de bits de Windows (*.bmp)|*.bmp|DIB de Windows u OS/2 (*.dib)|*.dib|Metarchivo mejorado de Windows (*.emf)|*.emf|Formato de intercambio de gráficos de CompuServe (*.gif)|*.gif|Icono de Windows (*.ico)|*.ico|Formato JPEG (*.jpg)|*.jpg|Gráficos PNG (*.png)|*.png|Gráficos vectoriales SVG (*.svg)|*.svg|Metarchivo de Windows (*.wmf)|*.wmf|Todos los archivos (*.*)|*.*||</translation>
    </message>
</context>
<context>
    <name>BarEntriesPage</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>&amp;Siguiente</translation>
    </message>
</context>
<context>
    <name>BeatUnits</name>
    <message>
        <source>Whole Note</source>
        <translation>Redonda</translation>
    </message>
    <message>
        <source>Dotted Half Note</source>
        <translation>Blanca con puntillo</translation>
    </message>
    <message>
        <source>Half Note</source>
        <translation>Blanca</translation>
    </message>
    <message>
        <source>Dotted Quarter Note</source>
        <translation>Negra con puntillo</translation>
    </message>
    <message>
        <source>Quarter Note</source>
        <translation>Negra</translation>
    </message>
    <message>
        <source>Dotted Eighth Note</source>
        <translation>Corchea con puntillo</translation>
    </message>
    <message>
        <source>Eighth Note</source>
        <translation>Corchea</translation>
    </message>
    <message>
        <source>Dotted Sixteenth Note</source>
        <translation>Semicorchea con puntillo</translation>
    </message>
    <message>
        <source>Sixteenth Note</source>
        <translation>Semicorchea</translation>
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
        <translation>Afinación antigua (9 órd.), Vieil ton</translation>
    </message>
    <message>
        <source>Cordes avalée (9 c.) - Brunelleto</source>
        <translation>Cordes avalée (9 órd.) - Brunelleto</translation>
    </message>
    <message>
        <source>Cordes avalée (9 c.) - Corvan</source>
        <translation>Cordes avalée (9 órd.) - Corvan</translation>
    </message>
    <message>
        <source>Old tuning (10 c.), Vieil ton</source>
        <translation>Afinación antigua (10 órd.), Vieil ton</translation>
    </message>
    <message>
        <source>Harp-way, Harpe bécarre</source>
        <translation>Afinación de arpa, Harpe bécarre</translation>
    </message>
    <message>
        <source>Tamberly, Harpe</source>
        <translation>Tamberly, Harpe</translation>
    </message>
    <message>
        <source>English Fenwarde, Tierce bécarre</source>
        <translation>Fenwarde inglés, Tierce bécarre</translation>
    </message>
    <message>
        <source>Pellavine, Tierce bemol</source>
        <translation>Pellavine, Tierce bemol</translation>
    </message>
    <message>
        <source>French Flat, Ton ravissant</source>
        <translation>Bemol francés, Ton ravissant</translation>
    </message>
    <message>
        <source>D major, Bécarre enrhumé</source>
        <translation>Re mayor, Bécarre enrhumé</translation>
    </message>
    <message>
        <source>D minor (13 c.), Ton enrhumé</source>
        <translation>Re menor (13 órd.), Ton enrhumé</translation>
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
        <translation>Acerca de Velmaro</translation>
    </message>
    <message>
        <source>%1.%2
Build %3 - Revision %4</source>
        <translation>%1.%2
Compilación %3 - Revisión %4</translation>
    </message>
    <message>
        <source>Copyright (C) the Velmaro developers</source>
        <translation>Copyright (C) los desarrolladores de Velmaro</translation>
    </message>
</context>
<context>
    <name>CAltLetters</name>
    <message>
        <source>Alternative letters</source>
        <translation>Letras alternativas</translation>
    </message>
</context>
<context>
    <name>CAnnotationText</name>
    <message>
        <source>Section annotations</source>
        <translation>Anotaciones de la sección</translation>
    </message>
</context>
<context>
    <name>CBarAttrPage1</name>
    <message>
        <source>Repeat opening</source>
        <translation>Inicio de repetición</translation>
    </message>
    <message>
        <source>Repeat closing</source>
        <translation>Fin de repetición</translation>
    </message>
    <message>
        <source>First ending</source>
        <translation>Primera casilla</translation>
    </message>
    <message>
        <source>Second ending</source>
        <translation>Segunda casilla</translation>
    </message>
    <message>
        <source>Two bar lines with dots between</source>
        <translation>Dos barras con puntos entre ellas</translation>
    </message>
    <message>
        <source>Closing flourish</source>
        <translation>Floritura final</translation>
    </message>
    <message>
        <source>Dashed bar line</source>
        <translation>Barra discontinua</translation>
    </message>
    <message>
        <source>Short bar line above the staff</source>
        <translation>Barra corta sobre el pentagrama</translation>
    </message>
    <message>
        <source>Hidden bar line</source>
        <translation>Barra oculta</translation>
    </message>
    <message>
        <source>Double bar line</source>
        <translation>Doble barra</translation>
    </message>
    <message>
        <source>Final bar line</source>
        <translation>Barra final</translation>
    </message>
    <message>
        <source>Thick and thin bar lines at the start of the staff</source>
        <translation>Barras gruesa y fina al inicio del pentagrama</translation>
    </message>
    <message>
        <source>Remove all marks</source>
        <translation>Quitar todas las marcas</translation>
    </message>
    <message>
        <source>Bar # offset</source>
        <translation>Desplaz. n.º compás</translation>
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
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Circle with a dot</source>
        <translation>Círculo con punto</translation>
    </message>
    <message>
        <source>C followed by 3</source>
        <translation>C seguida de 3</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>C with a stroke</source>
        <translation>C cortada</translation>
    </message>
    <message>
        <source>C with a dot and a stroke</source>
        <translation>C con punto y cortada</translation>
    </message>
    <message>
        <source>Circle with a stroke</source>
        <translation>Círculo cortado</translation>
    </message>
    <message>
        <source>Circle with a dot and a stroke</source>
        <translation>Círculo con punto y cortado</translation>
    </message>
    <message>
        <source>C with a stroke followed by 3</source>
        <translation>C cortada seguida de 3</translation>
    </message>
    <message>
        <source>Numeric meter</source>
        <translation>Compás numérico</translation>
    </message>
    <message>
        <source>Remove the meter</source>
        <translation>Quitar el signo de compás</translation>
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
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>&amp;Attach to current chord</source>
        <translation>&amp;Unir al acorde actual</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Fuente</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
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
        <translation>Cb may. / Ab men. (7b)</translation>
    </message>
    <message>
        <source>Gb Maj / Eb Min (6b)</source>
        <translation>Gb may. / Eb men. (6b)</translation>
    </message>
    <message>
        <source>Db Maj / Bb Min (5b)</source>
        <translation>Db may. / Bb men. (5b)</translation>
    </message>
    <message>
        <source>Ab Maj / F Min (4b)</source>
        <translation>Ab may. / F men. (4b)</translation>
    </message>
    <message>
        <source>Eb Maj / C Min (3b)</source>
        <translation>Eb may. / C men. (3b)</translation>
    </message>
    <message>
        <source>Bb Maj / G Min (2b)</source>
        <translation>Bb may. / G men. (2b)</translation>
    </message>
    <message>
        <source>F Maj / D Min (1b)</source>
        <translation>F may. / D men. (1b)</translation>
    </message>
    <message>
        <source>C Maj / A Min</source>
        <translation>C may. / A men.</translation>
    </message>
    <message>
        <source>G Maj / E Min (1#)</source>
        <translation>G may. / E men. (1#)</translation>
    </message>
    <message>
        <source>D Maj / B Min (2#)</source>
        <translation>D may. / B men. (2#)</translation>
    </message>
    <message>
        <source>A Maj / F# Min (3#)</source>
        <translation>A may. / F# men. (3#)</translation>
    </message>
    <message>
        <source>E Maj / C# Min (4#)</source>
        <translation>E may. / C# men. (4#)</translation>
    </message>
    <message>
        <source>B Maj / G# Min (5#)</source>
        <translation>B may. / G# men. (5#)</translation>
    </message>
    <message>
        <source>F# Maj / D# Min (6#)</source>
        <translation>F# may. / D# men. (6#)</translation>
    </message>
    <message>
        <source>C# Maj / A# Min (7#)</source>
        <translation>C# may. / A# men. (7#)</translation>
    </message>
    <message>
        <source>M&amp;ajor</source>
        <translation>M&amp;ayor</translation>
    </message>
    <message>
        <source>M&amp;inor</source>
        <translation>M&amp;enor</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Clave de sol</translation>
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
        <translation>Tenor</translation>
    </message>
    <message>
        <source>Baritone</source>
        <translation>Barítono</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Treble 8va</source>
        <translation>Clave de sol octavada</translation>
    </message>
    <message>
        <source>Treble 1st line</source>
        <translation>Clave de sol en 1.ª línea</translation>
    </message>
    <message>
        <source>&amp;New key to all staves</source>
        <translation>&amp;Nueva armadura en todos los pentagramas</translation>
    </message>
    <message>
        <source>Notes &amp;transposed</source>
        <translation>Notas &amp;transportadas</translation>
    </message>
    <message>
        <source>Notes &amp;rewritten</source>
        <translation>Notas &amp;reescritas</translation>
    </message>
    <message>
        <source>Notes &amp;unchanged</source>
        <translation>Notas sin &amp;cambios</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Armadura</translation>
    </message>
    <message>
        <source>Clef</source>
        <translation>Clave</translation>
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
        <translation>Casillas</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Compás</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Key / Clef</source>
        <translation>Armadura / Clave</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
</context>
<context>
    <name>CCatalog</name>
    <message>
        <source>Updating the catalog</source>
        <translation>Actualizando el catálogo</translation>
    </message>
    <message>
        <source>Solo pieces</source>
        <translation>Piezas para solista</translation>
    </message>
    <message>
        <source>Ensemble pieces</source>
        <translation>Piezas de conjunto</translation>
    </message>
    <message>
        <source>Velmaro catalog</source>
        <translation>Catálogo de Velmaro</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Subtítulo</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Files in the catalog:</source>
        <translation>Archivos del catálogo:</translation>
    </message>
</context>
<context>
    <name>CCustTempo</name>
    <message>
        <source>Meter</source>
        <translation>Compás</translation>
    </message>
    <message>
        <source>Choose a meter to verify the measure length.</source>
        <translation>Elija un signo de compás para verificar la duración del compás.</translation>
    </message>
</context>
<context>
    <name>CDialogBarSel</name>
    <message>
        <source>Bar Selection</source>
        <translation>Selección de compases</translation>
    </message>
    <message>
        <source>Left Bar #</source>
        <translation>N.º compás izquierdo</translation>
    </message>
    <message>
        <source>Right Bar #</source>
        <translation>N.º compás derecho</translation>
    </message>
    <message>
        <source>Top Staff #</source>
        <translation>N.º pentagrama superior</translation>
    </message>
    <message>
        <source>Bottom Staff #</source>
        <translation>N.º pentagrama inferior</translation>
    </message>
</context>
<context>
    <name>CDialogColours</name>
    <message>
        <source>Colours Preferences</source>
        <translation>Preferencias de colores</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Symbol Colour</source>
        <translation>Color de los signos</translation>
    </message>
    <message>
        <source>Dimmed Symbol Colour</source>
        <translation>Color de signos atenuados</translation>
    </message>
    <message>
        <source>Hidden Note Colour</source>
        <translation>Color de notas ocultas</translation>
    </message>
    <message>
        <source>Selection Colour</source>
        <translation>Color de la selección</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
</context>
<context>
    <name>CDialogCustomTuning</name>
    <message>
        <source>1st course</source>
        <translation>1.er orden</translation>
    </message>
    <message>
        <source>2nd course</source>
        <translation>2.º orden</translation>
    </message>
    <message>
        <source>3rd course</source>
        <translation>3.er orden</translation>
    </message>
    <message>
        <source>4th course</source>
        <translation>4.º orden</translation>
    </message>
    <message>
        <source>5th course</source>
        <translation>5.º orden</translation>
    </message>
    <message>
        <source>6th course</source>
        <translation>6.º orden</translation>
    </message>
    <message>
        <source>7th course</source>
        <translation>7.º orden</translation>
    </message>
    <message>
        <source>8th course</source>
        <translation>8.º orden</translation>
    </message>
    <message>
        <source>9th course</source>
        <translation>9.º orden</translation>
    </message>
    <message>
        <source>10th course</source>
        <translation>10.º orden</translation>
    </message>
    <message>
        <source>11th course</source>
        <translation>11.º orden</translation>
    </message>
    <message>
        <source>12th course</source>
        <translation>12.º orden</translation>
    </message>
    <message>
        <source>13th course</source>
        <translation>13.º orden</translation>
    </message>
    <message>
        <source>14th course</source>
        <translation>14.º orden</translation>
    </message>
    <message>
        <source>15th course</source>
        <translation>15.º orden</translation>
    </message>
    <message>
        <source>16th course</source>
        <translation>16.º orden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Custom Tuning</source>
        <translation>Afinación personalizada</translation>
    </message>
    <message>
        <source>Oct.</source>
        <translation>8.ª</translation>
    </message>
    <message>
        <source>Tuning name</source>
        <translation>Nombre de la afinación</translation>
    </message>
</context>
<context>
    <name>CDialogGoBar</name>
    <message>
        <source>Go to Measure</source>
        <translation>Ir al compás</translation>
    </message>
    <message>
        <source>Measure #</source>
        <translation>N.º de compás</translation>
    </message>
</context>
<context>
    <name>CDialogGoSection</name>
    <message>
        <source>Go to Section</source>
        <translation>Ir a la sección</translation>
    </message>
</context>
<context>
    <name>CDialogGroupStaff</name>
    <message>
        <source>&amp;Previous</source>
        <translation>An&amp;terior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Cambiar</translation>
    </message>
    <message>
        <source>Staff Groups</source>
        <translation>Grupos de pentagramas</translation>
    </message>
    <message>
        <source>First staff in the group</source>
        <translation>Primer pentagrama del grupo</translation>
    </message>
    <message>
        <source>Last staff in the group</source>
        <translation>Último pentagrama del grupo</translation>
    </message>
</context>
<context>
    <name>CDialogLanguages</name>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Available languages</source>
        <translation>Idiomas disponibles</translation>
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
        <translation>Nuevo tempo MIDI</translation>
    </message>
</context>
<context>
    <name>CDialogMIDITracks</name>
    <message>
        <source>MIDI Import Options</source>
        <translation>Opciones de importación MIDI</translation>
    </message>
    <message>
        <source>&amp;Imported</source>
        <translation>&amp;Importada</translation>
    </message>
    <message>
        <source>&amp;Tablature</source>
        <translation>&amp;Tablatura</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Notación</translation>
    </message>
    <message>
        <source>&amp;Polyphonic transcription</source>
        <translation>Transcripción &amp;polifónica</translation>
    </message>
    <message>
        <source>Import &amp;Lyrics</source>
        <translation>Importar &amp;letra</translation>
    </message>
    <message>
        <source>Max two layers per staff</source>
        <translation>Máximo dos voces por pentagrama</translation>
    </message>
    <message>
        <source>Import in a grand staff</source>
        <translation>Importar en un sistema de piano</translation>
    </message>
    <message>
        <source>Track or channel</source>
        <translation>Pista o canal</translation>
    </message>
    <message>
        <source>Destination Staff #</source>
        <translation>N.º pentagrama de destino</translation>
    </message>
    <message>
        <source>Split note</source>
        <translation>Nota de división</translation>
    </message>
    <message>
        <source>Quantization</source>
        <translation>Cuantización</translation>
    </message>
    <message>
        <source>Quantize to</source>
        <translation>Cuantizar a</translation>
    </message>
    <message>
        <source>Ignore pauses shorter than</source>
        <translation>Ignorar silencios menores que</translation>
    </message>
    <message>
        <source>Track n. %1 - void</source>
        <translation>Pista n.º %1 - vacía</translation>
    </message>
    <message>
        <source>Track n. %1</source>
        <translation>Pista n.º %1</translation>
    </message>
</context>
<context>
    <name>CDialogSectionSelector</name>
    <message>
        <source>Section Selection</source>
        <translation>Selección de secciones</translation>
    </message>
    <message>
        <source>Sections available</source>
        <translation>Secciones disponibles</translation>
    </message>
    <message>
        <source>Sections to be copied</source>
        <translation>Secciones que se copiarán</translation>
    </message>
</context>
<context>
    <name>CDialogSteps</name>
    <message>
        <source>Transpose</source>
        <translation>Transportar</translation>
    </message>
    <message>
        <source>Half steps</source>
        <translation>Semitonos</translation>
    </message>
</context>
<context>
    <name>CDialogSwapSections</name>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>Reorder Sections</source>
        <translation>Reordenar secciones</translation>
    </message>
</context>
<context>
    <name>CFormatBar</name>
    <message>
        <source>Text Color...</source>
        <translation>Color del texto...</translation>
    </message>
    <message>
        <source>Background Color...</source>
        <translation>Color de fondo...</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Document&apos;s Colors</source>
        <translation>Colores del documento</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Más colores...</translation>
    </message>
    <message>
        <source>Paste Special...</source>
        <translation>Pegado especial...</translation>
    </message>
    <message>
        <source>Insert Object...</source>
        <translation>Insertar objeto...</translation>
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
        <translation>Asignador MIDI</translation>
    </message>
</context>
<context>
    <name>CMIDIOptPage1</name>
    <message>
        <source>&amp;Animate Playback</source>
        <translation>A&amp;nimar la reproducción</translation>
    </message>
    <message>
        <source>MIDI Options</source>
        <translation>Opciones MIDI</translation>
    </message>
    <message>
        <source>The staff whose MIDI settings are shown. Staves on one channel share its program, bank and pan.</source>
        <translation>El pentagrama cuyos ajustes MIDI se muestran. Los pentagramas de un mismo canal comparten su programa, banco y panorama.</translation>
    </message>
    <message>
        <source>The MIDI channel the staff plays on, 1 to 16; 0 leaves the staff silent. Staves on one channel share its program, bank and pan.</source>
        <translation>El canal MIDI en que suena el pentagrama, de 1 a 16; 0 deja el pentagrama en silencio. Los pentagramas de un mismo canal comparten su programa, banco y panorama.</translation>
    </message>
    <message>
        <source>The General MIDI instrument that plays the staff&apos;s channel.</source>
        <translation>El instrumento General MIDI que toca el canal del pentagrama.</translation>
    </message>
    <message>
        <source>The sound bank of the instrument, for synthesizers with more sounds than General MIDI.</source>
        <translation>El banco de sonidos del instrumento, para sintetizadores con más sonidos que General MIDI.</translation>
    </message>
    <message>
        <source>Semitones added to every note of the staff when it is played.</source>
        <translation>Semitonos que se suman a cada nota del pentagrama al reproducirlo.</translation>
    </message>
    <message>
        <source>Where the staff&apos;s channel sounds, from the left to the right.</source>
        <translation>Dónde suena el canal del pentagrama, de izquierda a derecha.</translation>
    </message>
    <message>
        <source>How loud every note is played.</source>
        <translation>Con qué intensidad suena cada nota.</translation>
    </message>
    <message>
        <source>The tempo of the section&apos;s first measure, 10 to 350 beats a minute.</source>
        <translation>El tempo del primer compás de la sección, de 10 a 350 pulsos por minuto.</translation>
    </message>
    <message>
        <source>The note value of one beat of the tempo.</source>
        <translation>La figura que vale un pulso del tempo.</translation>
    </message>
    <message>
        <source>While the music plays, a highlight follows it from measure to measure and the pages turn; without it the section stays free for editing.</source>
        <translation>Mientras suena la música, un resaltado la sigue de compás en compás y las páginas pasan; sin esta opción la sección queda libre para editarla.</translation>
    </message>
    <message>
        <source>Plays the octave strings of the courses along with their fundamental notes.</source>
        <translation>Toca las cuerdas en octava de los órdenes junto con sus notas fundamentales.</translation>
    </message>
    <message>
        <source>L</source>
        <translation>I</translation>
    </message>
    <message>
        <source>R</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Staff #</source>
        <translation>N.º pentagrama</translation>
    </message>
    <message>
        <source>MIDI Channel</source>
        <translation>Canal MIDI</translation>
    </message>
    <message>
        <source>MIDI Patch</source>
        <translation>Programa MIDI</translation>
    </message>
    <message>
        <source>MIDI Bank</source>
        <translation>Banco MIDI</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Altura</translation>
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
        <translation>Volumen</translation>
    </message>
    <message>
        <source>&amp;Play Course Octaves</source>
        <translation>&amp;Tocar octavas de los órdenes</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>MIDI playback progress</source>
        <translation>Progreso de la reproducción MIDI</translation>
    </message>
    <message>
        <source>Section title</source>
        <translation>Título de la sección</translation>
    </message>
    <message>
        <source>Current measure number</source>
        <translation>Número del compás actual</translation>
    </message>
    <message>
        <source>Current page number</source>
        <translation>Número de la página actual</translation>
    </message>
</context>
<context>
    <name>CMyPageSetupDialog</name>
    <message>
        <source>P&amp;ortrait</source>
        <translation>&amp;Vertical</translation>
    </message>
    <message>
        <source>L&amp;andscape</source>
        <translation>&amp;Horizontal</translation>
    </message>
    <message>
        <source>Switch lateral &amp;margin on even pages</source>
        <translation>Alternar el &amp;margen lateral en páginas pares</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>Custom (%1 x %2 mm)</source>
        <translation>Personalizado (%1 x %2 mm)</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Tamaño:</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Origen:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Margins (millimeters)</source>
        <translation>Márgenes (milímetros)</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>&amp;Izquierdo:</translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation>&amp;Derecho:</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>&amp;Superior:</translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation>I&amp;nferior:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CMyPrintingDialog</name>
    <message>
        <source>Printing</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <source>on the</source>
        <translation>en la impresora</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
</context>
<context>
    <name>CMyVSListBox</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage1</name>
    <message>
        <source>Ornaments</source>
        <translation>Ornamentos</translation>
    </message>
    <message>
        <source>German tablature shows no ornaments</source>
        <translation>La tablatura alemana no muestra ornamentos</translation>
    </message>
    <message>
        <source>Only in Italian tablature</source>
        <translation>Solo en tablatura italiana</translation>
    </message>
    <message>
        <source>Put the caret on a course line of a column</source>
        <translation>Ponga el cursor en una línea de orden de una columna</translation>
    </message>
    <message>
        <source>Needs a letter at the caret with an ornament that can stand on its other side</source>
        <translation>Necesita en el cursor una letra con un ornamento que pueda ir a su otro lado</translation>
    </message>
    <message>
        <source>Needs a letter on the caret&apos;s line</source>
        <translation>Necesita una letra en la línea del cursor</translation>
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
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>An&amp;terior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Ciphers in the middle</source>
        <translation>Cifras en el centro</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no figure: type digits, # for the sharp, b for the flat and + for the plus, or use the buttons</source>
        <translation>«%1» no es una cifra: escriba dígitos, # para el sostenido, b para el bemol y + para el más, o use los botones</translation>
    </message>
    <message>
        <source>A line of figures holds at most three signs</source>
        <translation>Una línea de cifras contiene como mucho tres signos</translation>
    </message>
    <message>
        <source>The figures of a column hold at most 63 signs</source>
        <translation>Las cifras de una columna contienen como mucho 63 signos</translation>
    </message>
    <message>
        <source>A sharp, flat or natural goes before a figure or at the start of a line</source>
        <translation>Un sostenido, bemol o becuadro va delante de una cifra o al comienzo de una línea</translation>
    </message>
    <message>
        <source>The plus goes at the end of a figure or at the start of a line</source>
        <translation>El más va al final de una cifra o al comienzo de una línea</translation>
    </message>
    <message>
        <source>The stroke goes through a 5 or a 7 at the start of a line, or stands as a struck 5 on a line of its own</source>
        <translation>La raya cruza un 5 o un 7 al comienzo de una línea, o queda como un 5 tachado en una línea propia</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage2</name>
    <message>
        <source>Fingering</source>
        <translation>Digitación</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage3</name>
    <message>
        <source>Marks</source>
        <translation>Marcas</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage4</name>
    <message>
        <source>Slurs</source>
        <translation>Ligados</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage5</name>
    <message>
        <source>Signs</source>
        <translation>Signos</translation>
    </message>
    <message>
        <source>No note at the caret: click a note to put the sign on it, or press the button again</source>
        <translation>No hay nota en el cursor: haga clic en una nota para ponerle el signo, o pulse de nuevo el botón</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage7</name>
    <message>
        <source>Slurs / Forks</source>
        <translation>Ligados / Horquillas</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage8</name>
    <message>
        <source>Guitar</source>
        <translation>Guitarra</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage9</name>
    <message>
        <source>Fingering</source>
        <translation>Digitación</translation>
    </message>
</context>
<context>
    <name>COptsPage1</name>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>&amp;left</source>
        <translation>&amp;izquierda</translation>
    </message>
    <message>
        <source>&amp;center</source>
        <translation>&amp;centro</translation>
    </message>
    <message>
        <source>&amp;right</source>
        <translation>&amp;derecha</translation>
    </message>
    <message>
        <source>&amp;Start on new page</source>
        <translation>&amp;Empezar en página nueva</translation>
    </message>
    <message>
        <source>&amp;Hide page number on title page</source>
        <translation>&amp;Ocultar el número de página en la portada</translation>
    </message>
    <message>
        <source>Leave this section out of the Table of Contents</source>
        <translation>Excluir esta sección del índice</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Subtítulo</translation>
    </message>
    <message>
        <source>Composer Name</source>
        <translation>Compositor</translation>
    </message>
    <message>
        <source>Title alignment</source>
        <translation>Alineación del título</translation>
    </message>
    <message>
        <source># blank pages before section</source>
        <translation>N.º de páginas en blanco antes</translation>
    </message>
    <message>
        <source># blank pages after section</source>
        <translation>N.º de páginas en blanco después</translation>
    </message>
</context>
<context>
    <name>COptsPage2</name>
    <message>
        <source>Styles</source>
        <translation>Estilos</translation>
    </message>
    <message>
        <source>Tablature &amp;custom stem style</source>
        <translation>&amp;Plicas personalizadas en tablatura</translation>
    </message>
    <message>
        <source>Tablature &amp;letters on spaces</source>
        <translation>&amp;Letras de tablatura en los espacios</translation>
    </message>
    <message>
        <source>&amp;Direct sign</source>
        <translation>&amp;Custos</translation>
    </message>
    <message>
        <source>Fermata &amp;over rhythmic sign</source>
        <translation>Calderón &amp;sobre el signo rítmico</translation>
    </message>
    <message>
        <source>&amp;Tempo markings</source>
        <translation>&amp;Indicaciones de tempo</translation>
    </message>
    <message>
        <source>Apply to all sections</source>
        <translation>Aplicar a todas las secciones</translation>
    </message>
    <message>
        <source>Italian Tablature</source>
        <translation>Tablatura italiana</translation>
    </message>
    <message>
        <source>French Tablature</source>
        <translation>Tablatura francesa</translation>
    </message>
    <message>
        <source>Spanish or Guitar Tablature</source>
        <translation>Tablatura española o de guitarra</translation>
    </message>
    <message>
        <source>Neapolitan Tablature</source>
        <translation>Tablatura napolitana</translation>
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
        <translation>Estilo de tablatura</translation>
    </message>
    <message>
        <source>German tablature style</source>
        <translation>Estilo de tablatura alemana</translation>
    </message>
    <message>
        <source>Rhythmic equivalence</source>
        <translation>Equivalencia rítmica</translation>
    </message>
</context>
<context>
    <name>COptsPage3</name>
    <message>
        <source>Note Spacing</source>
        <translation>Espaciado de notas</translation>
    </message>
    <message>
        <source>&amp;Proportional</source>
        <translation>&amp;Proporcional</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Moderno</translation>
    </message>
    <message>
        <source>Pac&amp;ked</source>
        <translation>&amp;Compacto</translation>
    </message>
    <message>
        <source>Delete chord displacements</source>
        <translation>Borrar desplazamientos de acordes</translation>
    </message>
    <message>
        <source>Apply to all sections</source>
        <translation>Aplicar a todas las secciones</translation>
    </message>
    <message>
        <source>Scaling factors</source>
        <translation>Factores de escala</translation>
    </message>
    <message>
        <source>Minimum horizontal space between signs (1/100 mm)</source>
        <translation>Espacio horizontal mínimo entre signos (1/100 mm)</translation>
    </message>
    <message>
        <source>Number of bars per system</source>
        <translation>Número de compases por sistema</translation>
    </message>
</context>
<context>
    <name>COptsPage4</name>
    <message>
        <source>Staves</source>
        <translation>Pentagramas</translation>
    </message>
    <message>
        <source>&amp;Fatter slurs</source>
        <translation>Ligados más &amp;gruesos</translation>
    </message>
    <message>
        <source>&amp;Continuo staff</source>
        <translation>Pentagrama de &amp;continuo</translation>
    </message>
    <message>
        <source>&amp;Words over notes</source>
        <translation>&amp;Letra sobre las notas</translation>
    </message>
    <message>
        <source>Stems fixed &amp;up</source>
        <translation>Plicas fijas hacia a&amp;rriba</translation>
    </message>
    <message>
        <source>Stems fixed &amp;down</source>
        <translation>Plicas fijas hacia a&amp;bajo</translation>
    </message>
    <message>
        <source>A&amp;pply if there are notes in the other layers</source>
        <translation>A&amp;plicar si hay notas en las otras voces</translation>
    </message>
    <message>
        <source>&amp;Break bar lines between staves</source>
        <translation>C&amp;ortar barras entre pentagramas</translation>
    </message>
    <message>
        <source>Right justify the &amp;last bar</source>
        <translation>Justificar a la derecha el últi&amp;mo compás</translation>
    </message>
    <message>
        <source>&amp;Right justified bars</source>
        <translation>Compases &amp;justificados a la derecha</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Pentagrama</translation>
    </message>
    <message>
        <source>Staff number</source>
        <translation>Número de pentagrama</translation>
    </message>
    <message>
        <source>Staff lines</source>
        <translation>Líneas del pentagrama</translation>
    </message>
    <message>
        <source>Gap to next staff (cm)</source>
        <translation>Distancia al siguiente (cm)</translation>
    </message>
    <message>
        <source>Layer number</source>
        <translation>Número de voz</translation>
    </message>
    <message>
        <source>First system indenting (cm)</source>
        <translation>Sangría del primer sistema (cm)</translation>
    </message>
    <message>
        <source>Endings line height</source>
        <translation>Altura de la línea de casillas</translation>
    </message>
    <message>
        <source>Slur and fork thickness</source>
        <translation>Grosor de ligados y horquillas</translation>
    </message>
</context>
<context>
    <name>COptsPage5</name>
    <message>
        <source>Bar Numbers</source>
        <translation>Números de compás</translation>
    </message>
    <message>
        <source>Number on first &amp;bar of every staff</source>
        <translation>Número en el primer &amp;compás de cada pentagrama</translation>
    </message>
    <message>
        <source>Number on first &amp;staff of every group</source>
        <translation>Número en el primer &amp;pentagrama de cada grupo</translation>
    </message>
    <message>
        <source>&amp;Enclose number in a box</source>
        <translation>&amp;Enmarcar el número</translation>
    </message>
    <message>
        <source>Apply to all sections</source>
        <translation>Aplicar a todas las secciones</translation>
    </message>
    <message>
        <source>Bar numbering base</source>
        <translation>Intervalo de numeración</translation>
    </message>
    <message>
        <source>Bar numbering offset</source>
        <translation>Desplazamiento de numeración</translation>
    </message>
    <message>
        <source>First bar to be marked</source>
        <translation>Primer compás numerado</translation>
    </message>
</context>
<context>
    <name>COptsPage6</name>
    <message>
        <source>Instrument</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>Staff #</source>
        <translation>N.º pentagrama</translation>
    </message>
    <message>
        <source>&amp;Transcribe</source>
        <translation>&amp;Transcribir</translation>
    </message>
    <message>
        <source>Tra&amp;nspose &amp;&amp; transcribe</source>
        <translation>Tra&amp;nsportar y transcribir</translation>
    </message>
    <message>
        <source>Modify Custom Tuning</source>
        <translation>Modificar afinación personalizada</translation>
    </message>
    <message>
        <source>Delete Tuning</source>
        <translation>Eliminar afinación</translation>
    </message>
    <message>
        <source>First course</source>
        <translation>Primer orden</translation>
    </message>
</context>
<context>
    <name>CPaperDialog</name>
    <message>
        <source>Paper Background</source>
        <translation>Fondo de papel</translation>
    </message>
    <message>
        <source>Solid color</source>
        <translation>Color sólido</translation>
    </message>
    <message>
        <source>White paper</source>
        <translation>Papel blanco</translation>
    </message>
    <message>
        <source>Yellow paper</source>
        <translation>Papel amarillo</translation>
    </message>
    <message>
        <source>Cream paper</source>
        <translation>Papel crema</translation>
    </message>
    <message>
        <source>Rice paper</source>
        <translation>Papel de arroz</translation>
    </message>
</context>
<context>
    <name>CPreface</name>
    <message>
        <source>&amp;New Chapter</source>
        <translation>&amp;Nuevo capítulo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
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
        <translation>Entrada del índice</translation>
    </message>
</context>
<context>
    <name>CPrintOptPage1</name>
    <message>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Systems &amp;equally spaced if less than</source>
        <translation>Sistemas &amp;equidistantes si menos de</translation>
    </message>
    <message>
        <source>&amp;Systems vertically aligned</source>
        <translation>&amp;Sistemas alineados verticalmente</translation>
    </message>
    <message>
        <source>&amp;Break staves at last section bar</source>
        <translation>&amp;Cortar pentagramas en el último compás</translation>
    </message>
    <message>
        <source>Print only even pages</source>
        <translation>Imprimir solo páginas pares</translation>
    </message>
    <message>
        <source>Print only odd pages</source>
        <translation>Imprimir solo páginas impares</translation>
    </message>
    <message>
        <source>Systems</source>
        <translation>Sistemas</translation>
    </message>
    <message>
        <source>Gap between systems (cm)</source>
        <translation>Distancia entre sistemas (cm)</translation>
    </message>
    <message>
        <source>Systems per page</source>
        <translation>Sistemas por página</translation>
    </message>
    <message>
        <source>% of page is blank</source>
        <translation>% de página en blanco</translation>
    </message>
    <message>
        <source>% note spacing (global)</source>
        <translation>% espaciado de notas (global)</translation>
    </message>
    <message>
        <source>Gap between title &amp;&amp; staff (mm)</source>
        <translation>Distancia título-pentagrama (mm)</translation>
    </message>
    <message>
        <source>Gap between title &amp;&amp; subtitle (1/10 mm)</source>
        <translation>Distancia título-subtítulo (1/10 mm)</translation>
    </message>
    <message>
        <source>Gap between staff &amp;&amp; lyrics (mm)</source>
        <translation>Distancia pentagrama-letra (mm)</translation>
    </message>
</context>
<context>
    <name>CPrintOptPage3</name>
    <message>
        <source>&amp;Tablature Font</source>
        <translation>Fuente de &amp;tablatura</translation>
    </message>
    <message>
        <source>T&amp;itle Font</source>
        <translation>Fuente del t&amp;ítulo</translation>
    </message>
    <message>
        <source>S&amp;ubtitle Font</source>
        <translation>Fuente del s&amp;ubtítulo</translation>
    </message>
    <message>
        <source>&amp;Notes font</source>
        <translation>Fuente de las &amp;notas</translation>
    </message>
    <message>
        <source>&amp;Lyrics font</source>
        <translation>Fuente de la &amp;letra</translation>
    </message>
    <message>
        <source>&amp;Bar # font</source>
        <translation>Fuente de n.º de &amp;compás</translation>
    </message>
    <message>
        <source>&amp;Staff name font</source>
        <translation>Fuente del nombre del &amp;pentagrama</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Notation font</source>
        <translation>Fuente de notación</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizado...</translation>
    </message>
    <message>
        <source>Colored tablature</source>
        <translation>Tablatura en color</translation>
    </message>
</context>
<context>
    <name>CPrintOptPage4</name>
    <message>
        <source>Print Selection</source>
        <translation>Selección de impresión</translation>
    </message>
    <message>
        <source>Sections to be printed</source>
        <translation>Secciones que se imprimirán</translation>
    </message>
    <message>
        <source>Sections not to be printed</source>
        <translation>Secciones que no se imprimirán</translation>
    </message>
</context>
<context>
    <name>CPrintOptPage5</name>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Footnote on &amp;1st page only</source>
        <translation>Nota al pie solo en la &amp;1.ª página</translation>
    </message>
    <message>
        <source>Footnote to l&amp;eft</source>
        <translation>Nota al pie a la i&amp;zquierda</translation>
    </message>
    <message>
        <source>Footnote to r&amp;ight</source>
        <translation>Nota al pie a la d&amp;erecha</translation>
    </message>
    <message>
        <source>Page number to &amp;left</source>
        <translation>N.º de página a la &amp;izquierda</translation>
    </message>
    <message>
        <source>Page number &amp;centered</source>
        <translation>N.º de página &amp;centrado</translation>
    </message>
    <message>
        <source>Page number to &amp;right</source>
        <translation>N.º de página a la &amp;derecha</translation>
    </message>
    <message>
        <source>Page number on &amp;top</source>
        <translation>N.º de página a&amp;rriba</translation>
    </message>
    <message>
        <source>Editorial notes marked with letters</source>
        <translation>Notas editoriales marcadas con letras</translation>
    </message>
    <message>
        <source>Editorial notes all at the end</source>
        <translation>Notas editoriales todas al final</translation>
    </message>
    <message>
        <source>Footnote</source>
        <translation>Nota al pie</translation>
    </message>
    <message>
        <source>Notes&apos; font size</source>
        <translation>Tamaño de fuente de las notas</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Números de página</translation>
    </message>
    <message>
        <source>Page # string</source>
        <translation>Texto de n.º de página</translation>
    </message>
    <message>
        <source>First page number</source>
        <translation>Primer número de página</translation>
    </message>
    <message>
        <source>Page number font size</source>
        <translation>Tamaño de fuente del n.º de página</translation>
    </message>
    <message>
        <source>Gap between free text &amp;&amp; footnotes (mm)</source>
        <translation>Distancia texto libre-notas al pie (mm)</translation>
    </message>
</context>
<context>
    <name>CShowText</name>
    <message>
        <source>Annotations</source>
        <translation>Anotaciones</translation>
    </message>
</context>
<context>
    <name>CText</name>
    <message>
        <source>Add a &amp;blank page after the cover page</source>
        <translation>Añadir una página en &amp;blanco tras la portada</translation>
    </message>
    <message>
        <source>Add a &amp;page break after the text</source>
        <translation>Añadir un &amp;salto de página tras el texto</translation>
    </message>
    <message>
        <source>Paste Special...</source>
        <translation>Pegado especial...</translation>
    </message>
    <message>
        <source>Insert Object...</source>
        <translation>Insertar objeto...</translation>
    </message>
    <message>
        <source>Object P&amp;roperties...</source>
        <translation>P&amp;ropiedades del objeto...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
</context>
<context>
    <name>CToc</name>
    <message>
        <source>Header of the Table of Contents</source>
        <translation>Encabezado del índice</translation>
    </message>
    <message>
        <source>Table entry font size (pt)</source>
        <translation>Tamaño de las entradas (pt)</translation>
    </message>
    <message>
        <source>&amp;Generate Table of Contents</source>
        <translation>&amp;Generar índice</translation>
    </message>
    <message>
        <source>Include section &amp;subtitle</source>
        <translation>Incluir el &amp;subtítulo de la sección</translation>
    </message>
    <message>
        <source>Table of Contents at &amp;end</source>
        <translation>Índice al &amp;final</translation>
    </message>
    <message>
        <source>&amp;Numbered entries</source>
        <translation>Entradas &amp;numeradas</translation>
    </message>
    <message>
        <source>Print in &amp;two columns</source>
        <translation>Imprimir en &amp;dos columnas</translation>
    </message>
    <message>
        <source>Add a &amp;blank page after TOC</source>
        <translation>Añadir una página en &amp;blanco tras el índice</translation>
    </message>
    <message>
        <source>&amp;Dotted leading lines</source>
        <translation>Líneas de guía &amp;punteadas</translation>
    </message>
    <message>
        <source>S&amp;olid leading lines</source>
        <translation>Líneas de guía &amp;continuas</translation>
    </message>
</context>
<context>
    <name>CTranscriptionOpt</name>
    <message>
        <source>&amp;Polyphonic transcription</source>
        <translation>Transcripción &amp;polifónica</translation>
    </message>
    <message>
        <source>Max &amp;two layers per staff</source>
        <translation>Máximo &amp;dos voces por pentagrama</translation>
    </message>
    <message>
        <source>Import in a &amp;grand staff</source>
        <translation>Importar en un &amp;sistema de piano</translation>
    </message>
    <message>
        <source>Transcription Options</source>
        <translation>Opciones de transcripción</translation>
    </message>
    <message>
        <source>Split note</source>
        <translation>Nota de división</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CVelmaroPreview</name>
    <message>
        <source>Section Options...</source>
        <translation>Opciones de la sección...</translation>
    </message>
    <message>
        <source>Page &amp;&amp; Layout Options...</source>
        <translation>Opciones de página y diseño...</translation>
    </message>
    <message>
        <source>Print Selection...</source>
        <translation>Selección de impresión...</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Go to previous page</source>
        <translation>Ir a la página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Go to next page</source>
        <translation>Ir a la página siguiente</translation>
    </message>
    <message>
        <source>Toggle One/Two Pages display</source>
        <translation>Alternar vista de una o dos páginas</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Increase magnification of preview page</source>
        <translation>Aumentar el tamaño de la página de vista preliminar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Decrease magnification of preview page</source>
        <translation>Reducir el tamaño de la página de vista preliminar</translation>
    </message>
    <message>
        <source>Measure Displacement</source>
        <translation>Desplazamiento de compases</translation>
    </message>
    <message>
        <source>Enable measure displacement mode</source>
        <translation>Activar el modo de desplazamiento de compases</translation>
    </message>
    <message>
        <source>Recompute layout</source>
        <translation>Recalcular diseño</translation>
    </message>
    <message>
        <source>Recompute the document layout following the default parameters</source>
        <translation>Recalcular el diseño del documento según los parámetros predeterminados</translation>
    </message>
    <message>
        <source>Page &amp;Setup</source>
        <translation>Configurar &amp;página</translation>
    </message>
    <message>
        <source>Change the printing options</source>
        <translation>Cambiar las opciones de impresión</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Imprimir el documento</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close Print Preview</source>
        <translation>Cerrar la vista preliminar</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista preliminar</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close Tab</source>
        <translation>Cerrar pestaña</translation>
    </message>
</context>
<context>
    <name>CommandCatalog</name>
    <message>
        <source>Keys Only</source>
        <translation>Solo teclas</translation>
    </message>
</context>
<context>
    <name>CustomizeDialog</name>
    <message>
        <source>Customize</source>
        <translation>Personalizar</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barras de herramientas</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Command</source>
        <translation type="vanished">Comando</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="vanished">Teclas</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Keys Only</source>
        <translation type="vanished">Solo teclas</translation>
    </message>
    <message>
        <source>A double click in the edit window runs:</source>
        <translation>Un doble clic en la ventana de edición ejecuta:</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(nada)</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nueva...</translation>
    </message>
    <message>
        <source>Ren&amp;ame...</source>
        <translation>Cambiar n&amp;ombre...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>&amp;Toolbars:</source>
        <translation>&amp;Barras de herramientas:</translation>
    </message>
    <message>
        <source>Custom %1</source>
        <translation>Personalizada %1</translation>
    </message>
    <message>
        <source>New Toolbar</source>
        <translation>Nueva barra de herramientas</translation>
    </message>
    <message>
        <source>Toolbar &amp;name:</source>
        <translation>&amp;Nombre de la barra:</translation>
    </message>
    <message>
        <source>Rename Toolbar</source>
        <translation>Cambiar nombre de la barra</translation>
    </message>
    <message>
        <source>Delete the toolbar &quot;%1&quot;?</source>
        <translation>¿Eliminar la barra de herramientas «%1»?</translation>
    </message>
    <message>
        <source>Drag a command onto any toolbar to add its button there. Drag a button along a toolbar to move it, or off the toolbars to remove it. Without this window, hold Alt while you drag a button.</source>
        <translation>Arrastre un comando a cualquier barra de herramientas para añadir allí su botón. Arrastre un botón a lo largo de una barra para moverlo, o fuera de las barras para quitarlo. Sin esta ventana, mantenga pulsada Alt mientras arrastra un botón.</translation>
    </message>
    <message>
        <source>C&amp;ategories:</source>
        <translation>C&amp;ategorías:</translation>
    </message>
    <message>
        <source>Co&amp;mmands:</source>
        <translation>Co&amp;mandos:</translation>
    </message>
    <message>
        <source>A&amp;ssign</source>
        <translation>&amp;Asignar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Reset A&amp;ll</source>
        <translation>Restablecer t&amp;odo</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Categoría:</translation>
    </message>
    <message>
        <source>C&amp;urrent keys:</source>
        <translation>&amp;Teclas actuales:</translation>
    </message>
    <message>
        <source>Press &amp;new shortcut key:</source>
        <translation>Pulse el &amp;nuevo atajo:</translation>
    </message>
    <message>
        <source>Currently assigned to: %1</source>
        <translation>Asignado ahora a: %1</translation>
    </message>
    <message>
        <source>%1 is assigned to &quot;%2&quot;.
Assign it to &quot;%3&quot; instead?</source>
        <translation>%1 está asignado a «%2».
¿Asignarlo a «%3» en su lugar?</translation>
    </message>
    <message>
        <source>Give every command its keys out of the box again?
The keys you assigned are lost.</source>
        <translation>¿Devolver a cada comando sus teclas predeterminadas?
Se perderán las teclas que haya asignado.</translation>
    </message>
</context>
<context>
    <name>EditWindowKeys</name>
    <message>
        <source>Previous or Next Column</source>
        <translation>Columna anterior o siguiente</translation>
    </message>
    <message>
        <source>Right on a measure&apos;s last column goes just past it, where a note typed adds a column; pressed again, it goes to the next measure</source>
        <translation>Derecha en la última columna de un compás va justo detrás de ella, donde una nota escrita añade una columna; pulsada otra vez, pasa al compás siguiente</translation>
    </message>
    <message>
        <source>Line or Step Above or Below</source>
        <translation>Línea o grado de arriba o de abajo</translation>
    </message>
    <message>
        <source>Within the staff: the lines of a tablature staff and its rhythm line, the steps of a staff-notation staff; a click moves the caret to another staff</source>
        <translation>Dentro del pentagrama: las líneas de un pentagrama de tablatura y su línea rítmica, los grados de un pentagrama mensural; un clic lleva el cursor a otro pentagrama</translation>
    </message>
    <message>
        <source>Next Measure</source>
        <translation>Compás siguiente</translation>
    </message>
    <message>
        <source>On the last measure, a new measure is added</source>
        <translation>En el último compás se añade un compás nuevo</translation>
    </message>
    <message>
        <source>Note on a Tablature Staff</source>
        <translation>Nota en un pentagrama de tablatura</translation>
    </message>
    <message>
        <source>digits or letters</source>
        <translation>cifras o letras</translation>
    </message>
    <message>
        <source>The fret on the caret&apos;s course, as the tablature style writes it; the caret stays in its column. On the rhythm line a digit writes the rhythm sign</source>
        <translation>El traste en el orden del cursor, como lo escribe el estilo de tablatura; el cursor se queda en su columna. En la línea rítmica, una cifra escribe el signo rítmico</translation>
    </message>
    <message>
        <source>Note on a Staff-Notation Staff</source>
        <translation>Nota en un pentagrama mensural</translation>
    </message>
    <message>
        <source>digits</source>
        <translation>cifras</translation>
    </message>
    <message>
        <source>A note of that value (1 semibreve, 2 minim, 3 crotchet, ...) at the caret&apos;s step. At the end of a measure the caret moves past the new note by itself, ready for the next one: Right then goes to the next measure</source>
        <translation>Una nota de ese valor (1 semibreve, 2 mínima, 3 semínima, ...) en el grado del cursor. Al final de un compás el cursor pasa solo detrás de la nota nueva, listo para la siguiente: Derecha pasa entonces al compás siguiente</translation>
    </message>
    <message>
        <source>Next or Previous Syllable</source>
        <translation>Sílaba siguiente o anterior</translation>
    </message>
    <message>
        <source>With the lyrics editor open (Edit &gt; Staves &gt; Edit Lyrics); Tab and Enter are typed into the syllable</source>
        <translation>Con el editor de la letra abierto (Edición &gt; Pentagramas &gt; Editar letra); Tabulador e Intro se escriben en la sílaba</translation>
    </message>
    <message>
        <source>In the Edit Window</source>
        <translation>En la ventana de edición</translation>
    </message>
</context>
<context>
    <name>FontChooser</name>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Negrita cursiva</translation>
    </message>
    <message>
        <source>Western</source>
        <translation>Occidental</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griego</translation>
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
        <translation>Hebreo</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Báltico</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cirílico</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tailandés</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Centroeuropeo</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Fuente:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Estilo de fuente:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamaño:</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>Tac&amp;hado</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Subrayado</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>Sc&amp;ript:</source>
        <translation>Alfa&amp;beto:</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>&amp;Open in Browser</source>
        <translation>Abrir en el &amp;navegador</translation>
    </message>
    <message>
        <source>Velmaro Help</source>
        <translation>Ayuda de Velmaro</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>KeyboardMapDialog</name>
    <message>
        <source>Keyboard Map</source>
        <translation>Mapa del teclado</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Command, key or description</source>
        <translation>Comando, tecla o descripción</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>Arc&amp;hivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar co&amp;mo...</translation>
    </message>
    <message>
        <source>Ca&amp;talog...</source>
        <translation>Ca&amp;tálogo...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Vista preliminar</translation>
    </message>
    <message>
        <source>Page Set&amp;up...</source>
        <translation>Configurar &amp;página...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Archivo reciente</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Re&amp;hacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>S&amp;ections</source>
        <translation>Secc&amp;iones</translation>
    </message>
    <message>
        <source>&amp;Add New Section</source>
        <translation>&amp;Añadir nueva sección</translation>
    </message>
    <message>
        <source>&amp;Insert New Section</source>
        <translation>&amp;Insertar nueva sección</translation>
    </message>
    <message>
        <source>&amp;Delete Section</source>
        <translation>&amp;Eliminar sección</translation>
    </message>
    <message>
        <source>&amp;Reorder Sections...</source>
        <translation>&amp;Reordenar secciones...</translation>
    </message>
    <message>
        <source>&amp;Copy Section</source>
        <translation>&amp;Copiar sección</translation>
    </message>
    <message>
        <source>Copy Sections in a &amp;New Document...</source>
        <translation>Copiar secciones en un &amp;nuevo documento...</translation>
    </message>
    <message>
        <source>Text at &amp;Beginning of Section...</source>
        <translation>Texto al co&amp;mienzo de la sección...</translation>
    </message>
    <message>
        <source>Text at &amp;End of Section...</source>
        <translation>Texto al &amp;final de la sección...</translation>
    </message>
    <message>
        <source>Add &amp;Tablature Staff</source>
        <translation>Añadir pentagrama de &amp;tablatura</translation>
    </message>
    <message>
        <source>Add &amp;Mensural Staff</source>
        <translation>Añadir pentagrama &amp;mensural</translation>
    </message>
    <message>
        <source>&amp;Delete Staff</source>
        <translation>&amp;Eliminar pentagrama</translation>
    </message>
    <message>
        <source>&amp;Group Staves...</source>
        <translation>&amp;Agrupar pentagramas...</translation>
    </message>
    <message>
        <source>Add &amp;Layer</source>
        <translation>Añadir &amp;voz</translation>
    </message>
    <message>
        <source>D&amp;elete Layer</source>
        <translation>E&amp;liminar voz</translation>
    </message>
    <message>
        <source>&amp;Measures</source>
        <translation>Co&amp;mpases</translation>
    </message>
    <message>
        <source>&amp;Insert New Measure</source>
        <translation>&amp;Insertar nuevo compás</translation>
    </message>
    <message>
        <source>&amp;Delete Measure</source>
        <translation>&amp;Eliminar compás</translation>
    </message>
    <message>
        <source>&amp;Join To Left Measure</source>
        <translation>&amp;Unir al compás anterior</translation>
    </message>
    <message>
        <source>&amp;Split Measure</source>
        <translation>&amp;Dividir compás</translation>
    </message>
    <message>
        <source>Re&amp;beam Notes</source>
        <translation>Recalcular &amp;barras</translation>
    </message>
    <message>
        <source>&amp;Fill Rhythmic Values</source>
        <translation>C&amp;ompletar valores rítmicos</translation>
    </message>
    <message>
        <source>Clea&amp;n Rhythmic Values</source>
        <translation>&amp;Quitar valores rítmicos repetidos</translation>
    </message>
    <message>
        <source>Rhythmic Sign &amp;on Main Beat</source>
        <translation>Si&amp;gno rítmico en el tiempo fuerte</translation>
    </message>
    <message>
        <source>T&amp;ranspose Staff...</source>
        <translation>T&amp;ransportar pentagrama...</translation>
    </message>
    <message>
        <source>Transpose &amp;Section...</source>
        <translation>Transportar &amp;sección...</translation>
    </message>
    <message>
        <source>Cover page...</source>
        <translation>Portada...</translation>
    </message>
    <message>
        <source>Preface...</source>
        <translation>Prefacio...</translation>
    </message>
    <message>
        <source>Postscript...</source>
        <translation>Epílogo...</translation>
    </message>
    <message>
        <source>Table of Contents...</source>
        <translation>Índice...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Barras de herramientas</translation>
    </message>
    <message>
        <source>&amp;Main Toolbar</source>
        <translation>&amp;Barra principal</translation>
    </message>
    <message>
        <source>&amp;Playback Toolbar</source>
        <translation>Barra de &amp;reproducción</translation>
    </message>
    <message>
        <source>&amp;Customize...</source>
        <translation>&amp;Personalizar...</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de es&amp;tado</translation>
    </message>
    <message>
        <source>&amp;Measure Attributes Box</source>
        <translation>Atributos &amp;de compás</translation>
    </message>
    <message>
        <source>&amp;Note Attributes Box</source>
        <translation>Atrib&amp;utos de nota</translation>
    </message>
    <message>
        <source>&amp;Previous Section</source>
        <translation>Se&amp;cción anterior</translation>
    </message>
    <message>
        <source>Ne&amp;xt Section</source>
        <translation>Sección si&amp;guiente</translation>
    </message>
    <message>
        <source>&amp;Go To Measure...</source>
        <translation>&amp;Ir al compás...</translation>
    </message>
    <message>
        <source>Previous St&amp;aff</source>
        <translation>&amp;Pentagrama anterior</translation>
    </message>
    <message>
        <source>Next &amp;Layer</source>
        <translation>Vo&amp;z siguiente</translation>
    </message>
    <message>
        <source>Previous La&amp;yer</source>
        <translation>&amp;Voz anterior</translation>
    </message>
    <message>
        <source>&amp;Reduce Font Dimension</source>
        <translation>&amp;Reducir tamaño de fuente</translation>
    </message>
    <message>
        <source>&amp;Enlarge Font Dimension</source>
        <translation>&amp;Aumentar tamaño de fuente</translation>
    </message>
    <message>
        <source>&amp;Transcribe</source>
        <translation>&amp;Transcribir</translation>
    </message>
    <message>
        <source>&amp;Tablature to Mensural...</source>
        <translation>De &amp;tablatura a mensural...</translation>
    </message>
    <message>
        <source>&amp;Mensural to Tablature...</source>
        <translation>De &amp;mensural a tablatura...</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>Pa&amp;usa</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>Continuous &amp;Repeat</source>
        <translation>Repetición &amp;continua</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Section &amp;Options...</source>
        <translation>&amp;Opciones de la sección...</translation>
    </message>
    <message>
        <source>&amp;Page &amp;&amp; Layout Options...</source>
        <translation>Opciones de &amp;página y diseño...</translation>
    </message>
    <message>
        <source>&amp;Tablature &amp;&amp; Notation Style...</source>
        <translation>Estilo de &amp;tablatura y notación...</translation>
    </message>
    <message>
        <source>&amp;Fonts...</source>
        <translation>&amp;Fuentes...</translation>
    </message>
    <message>
        <source>&amp;Alternative Tablature symbols...</source>
        <translation>&amp;Símbolos de tablatura alternativos...</translation>
    </message>
    <message>
        <source>&amp;MIDI Options...</source>
        <translation>Opciones &amp;MIDI...</translation>
    </message>
    <message>
        <source>MIDI &amp;Device...</source>
        <translation>&amp;Dispositivo MIDI...</translation>
    </message>
    <message>
        <source>Page &amp;Editing Mode</source>
        <translation>Modo de &amp;edición de página</translation>
    </message>
    <message>
        <source>Full Page &amp;View</source>
        <translation>Pá&amp;gina completa</translation>
    </message>
    <message>
        <source>Full &amp;Width View</source>
        <translation>&amp;Ancho completo</translation>
    </message>
    <message>
        <source>Paper &amp;Background</source>
        <translation>Fo&amp;ndo de papel</translation>
    </message>
    <message>
        <source>Edit Window &amp;Colours...</source>
        <translation>&amp;Colores de la ventana...</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Idioma...</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Ve&amp;ntana</translation>
    </message>
    <message>
        <source>&amp;Duplicate Window</source>
        <translation>&amp;Duplicar ventana</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Keyboard Map...</source>
        <translation>Mapa del &amp;teclado...</translation>
    </message>
    <message>
        <source>&amp;About Velmaro...</source>
        <translation>&amp;Acerca de Velmaro...</translation>
    </message>
    <message>
        <source>Velmaro Toolbar</source>
        <translation>Barra de herramientas de Velmaro</translation>
    </message>
    <message>
        <source>Velmaro Playback Toolbar</source>
        <translation>Barra de reproducción de Velmaro</translation>
    </message>
    <message>
        <source>Save Se&amp;lection as SVG...</source>
        <translation>Guardar se&amp;lección como SVG...</translation>
    </message>
    <message>
        <source>&amp;Extract Parts...</source>
        <translation>E&amp;xtraer partes...</translation>
    </message>
    <message>
        <source>P&amp;rinter Setup...</source>
        <translation>Configurar imp&amp;resora...</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>&amp;Set Selection...</source>
        <translation>Establecer &amp;selección...</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Se&amp;leccionar todo</translation>
    </message>
    <message>
        <source>&amp;Insert File...</source>
        <translation>Insertar &amp;archivo...</translation>
    </message>
    <message>
        <source>Section Ann&amp;otations...</source>
        <translation>An&amp;otaciones de la sección...</translation>
    </message>
    <message>
        <source>Sta&amp;ves</source>
        <translation>P&amp;entagramas</translation>
    </message>
    <message>
        <source>Me&amp;rge Staves</source>
        <translation>&amp;Fusionar pentagramas</translation>
    </message>
    <message>
        <source>E&amp;xplode Staff</source>
        <translation>Se&amp;parar pentagrama</translation>
    </message>
    <message>
        <source>Edit Lyrics</source>
        <translation>Editar letra</translation>
    </message>
    <message>
        <source>Add Staff Picture...</source>
        <translation>Añadir imagen al pentagrama...</translation>
    </message>
    <message>
        <source>Delete Staff Picture</source>
        <translation>Eliminar imagen del pentagrama</translation>
    </message>
    <message>
        <source>&amp;Layers</source>
        <translation>&amp;Voces</translation>
    </message>
    <message>
        <source>Exchange with Layer #&amp;1</source>
        <translation>Intercambiar con la voz n.º &amp;1</translation>
    </message>
    <message>
        <source>Exchange with Layer #&amp;2</source>
        <translation>Intercambiar con la voz n.º &amp;2</translation>
    </message>
    <message>
        <source>Exchange with Layer #&amp;3</source>
        <translation>Intercambiar con la voz n.º &amp;3</translation>
    </message>
    <message>
        <source>Exchange with Layer #&amp;4</source>
        <translation>Intercambiar con la voz n.º &amp;4</translation>
    </message>
    <message>
        <source>Auto Rebeam</source>
        <translation>Barras automáticas</translation>
    </message>
    <message>
        <source>Replace Notes</source>
        <translation>Reemplazar notas</translation>
    </message>
    <message>
        <source>&amp;Double Rhythmic Values</source>
        <translation>D&amp;uplicar valores rítmicos</translation>
    </message>
    <message>
        <source>&amp;Half Rhythmic Values</source>
        <translation>&amp;Reducir a la mitad los valores rítmicos</translation>
    </message>
    <message>
        <source>Notation One Octave Hi&amp;gher</source>
        <translation>&amp;Notación una octava más alta</translation>
    </message>
    <message>
        <source>Notation One Octave Lo&amp;wer</source>
        <translation>Notación una octava más ba&amp;ja</translation>
    </message>
    <message>
        <source>Colored Tablature Signs</source>
        <translation>Signos de tablatura en color</translation>
    </message>
    <message>
        <source>Verif&amp;y Measure Length</source>
        <translation>Veri&amp;ficar la duración del compás</translation>
    </message>
    <message>
        <source>Auto Verify Measure Length</source>
        <translation>Verificar automáticamente la duración del compás</translation>
    </message>
    <message>
        <source>Default Measure Layout</source>
        <translation>Diseño de compás predeterminado</translation>
    </message>
    <message>
        <source>Measure Displacement Mode</source>
        <translation>Modo de desplazamiento de compases</translation>
    </message>
    <message>
        <source>Delete Chord Displacements</source>
        <translation>Borrar desplazamientos de acordes</translation>
    </message>
    <message>
        <source>Go To Se&amp;ction...</source>
        <translation>Ir a &amp;la sección...</translation>
    </message>
    <message>
        <source>Next Sta&amp;ff</source>
        <translation>Pentagrama &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;Highlight Active Layer</source>
        <translation>R&amp;esaltar la voz activa</translation>
    </message>
    <message>
        <source>View Hi&amp;dden Notes</source>
        <translation>Ver &amp;notas ocultas</translation>
    </message>
    <message>
        <source>Show All Sta&amp;ves</source>
        <translation>&amp;Mostrar todos los pentagramas</translation>
    </message>
    <message>
        <source>H&amp;ide Staff</source>
        <translation>&amp;Ocultar pentagrama</translation>
    </message>
    <message>
        <source>&amp;Change Instrument...</source>
        <translation>&amp;Cambiar instrumento...</translation>
    </message>
    <message>
        <source>Play Repeat Si&amp;gns</source>
        <translation>Tocar las &amp;repeticiones</translation>
    </message>
    <message>
        <source>Play Sections in &amp;Sequence</source>
        <translation>Tocar &amp;las secciones en secuencia</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Printed Line</source>
        <translation>Línea impresa siguiente</translation>
    </message>
    <message>
        <source>Previous Printed Line</source>
        <translation>Línea impresa anterior</translation>
    </message>
    <message>
        <source>MIDI Tempo</source>
        <translation>Tempo MIDI</translation>
    </message>
    <message>
        <source>Go to Start</source>
        <translation>Ir al principio</translation>
    </message>
    <message>
        <source>Go to End</source>
        <translation>Ir al final</translation>
    </message>
    <message>
        <source>Move Note to Next Column</source>
        <translation>Mover la nota a la columna siguiente</translation>
    </message>
    <message>
        <source>Move Note to Previous Column</source>
        <translation>Mover la nota a la columna anterior</translation>
    </message>
    <message>
        <source>Move Note to Line Above</source>
        <translation>Mover la nota a la línea superior</translation>
    </message>
    <message>
        <source>Move Note to Line Below</source>
        <translation>Mover la nota a la línea inferior</translation>
    </message>
    <message>
        <source>Insert Column</source>
        <translation>Insertar columna</translation>
    </message>
    <message>
        <source>Move Note Down</source>
        <translation>Bajar la nota</translation>
    </message>
    <message>
        <source>Move Note Up</source>
        <translation>Subir la nota</translation>
    </message>
    <message>
        <source>Move Staff Up</source>
        <translation>Subir el pentagrama</translation>
    </message>
    <message>
        <source>Move Staff Down</source>
        <translation>Bajar el pentagrama</translation>
    </message>
    <message>
        <source>Shift Notes Right</source>
        <translation>Desplazar notas a la derecha</translation>
    </message>
    <message>
        <source>Shift Notes Left</source>
        <translation>Desplazar notas a la izquierda</translation>
    </message>
    <message>
        <source>Displace Chord Left</source>
        <translation>Desplazar acorde a la izquierda</translation>
    </message>
    <message>
        <source>Displace Chord Right</source>
        <translation>Desplazar acorde a la derecha</translation>
    </message>
    <message>
        <source>Displace Chord Left in Time</source>
        <translation>Desplazar acorde a la izquierda en el tiempo</translation>
    </message>
    <message>
        <source>Displace Chord Right in Time</source>
        <translation>Desplazar acorde a la derecha en el tiempo</translation>
    </message>
    <message>
        <source>Se&amp;lect All</source>
        <translation>Se&amp;leccionar todo</translation>
    </message>
    <message>
        <source>S&amp;ections...</source>
        <translation>Secc&amp;iones...</translation>
    </message>
    <message>
        <source>&amp;Add New Section...</source>
        <translation>&amp;Añadir nueva sección...</translation>
    </message>
    <message>
        <source>&amp;Insert New Section...</source>
        <translation>&amp;Insertar nueva sección...</translation>
    </message>
    <message>
        <source>Copy Section</source>
        <translation>Copiar sección</translation>
    </message>
    <message>
        <source>Section A&amp;nnotations...</source>
        <translation>A&amp;notaciones de la sección...</translation>
    </message>
    <message>
        <source>Sta&amp;ves...</source>
        <translation>P&amp;entagramas...</translation>
    </message>
    <message>
        <source>&amp;Explode Staff</source>
        <translation>&amp;Separar pentagrama</translation>
    </message>
    <message>
        <source>Edit Lyrics on Page</source>
        <translation>Editar letra en la página</translation>
    </message>
    <message>
        <source>La&amp;yers...</source>
        <translation>&amp;Voces...</translation>
    </message>
    <message>
        <source>&amp;Add Layer</source>
        <translation>&amp;Añadir voz</translation>
    </message>
    <message>
        <source>&amp;Delete Layer</source>
        <translation>&amp;Eliminar voz</translation>
    </message>
    <message>
        <source>Exchange with Layer #1</source>
        <translation>Intercambiar con la voz n.º 1</translation>
    </message>
    <message>
        <source>Exchange with Layer #2</source>
        <translation>Intercambiar con la voz n.º 2</translation>
    </message>
    <message>
        <source>Exchange with Layer #3</source>
        <translation>Intercambiar con la voz n.º 3</translation>
    </message>
    <message>
        <source>Exchange with Layer #4</source>
        <translation>Intercambiar con la voz n.º 4</translation>
    </message>
    <message>
        <source>&amp;Bars...</source>
        <translation>Co&amp;mpases...</translation>
    </message>
    <message>
        <source>&amp;Insert New Bar</source>
        <translation>&amp;Insertar nuevo compás</translation>
    </message>
    <message>
        <source>&amp;Delete Bar</source>
        <translation>&amp;Eliminar compás</translation>
    </message>
    <message>
        <source>&amp;Join To Left Bar</source>
        <translation>&amp;Unir al compás anterior</translation>
    </message>
    <message>
        <source>&amp;Split Bar</source>
        <translation>&amp;Dividir compás</translation>
    </message>
    <message>
        <source>&amp;Rebeam Notes</source>
        <translation>&amp;Recalcular barras</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascada</translation>
    </message>
    <message>
        <source>&amp;Tile Horizontally</source>
        <translation>Mosaico &amp;horizontal</translation>
    </message>
    <message>
        <source>Tile &amp;Vertically</source>
        <translation>Mosaico &amp;vertical</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>Organizar &amp;iconos</translation>
    </message>
    <message>
        <source>&amp;Manage Windows...</source>
        <translation>&amp;Administrar ventanas...</translation>
    </message>
    <message>
        <source>P&amp;lay</source>
        <translation>&amp;Reproducir</translation>
    </message>
</context>
<context>
    <name>ManageWindowsDialog</name>
    <message>
        <source>&amp;Activate</source>
        <translation>&amp;Activar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Close Window(s)</source>
        <translation>&amp;Cerrar ventana(s)</translation>
    </message>
    <message>
        <source>Manage Windows</source>
        <translation>Administrar ventanas</translation>
    </message>
</context>
<context>
    <name>MidiProgramNames</name>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation>Piano de cola acústico</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>Piano acústico brillante</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>Piano de cola eléctrico</translation>
    </message>
    <message>
        <source>Honky-Tonk Piano</source>
        <translation>Piano honky-tonk</translation>
    </message>
    <message>
        <source>Piano Rhodes</source>
        <translation>Piano Rhodes</translation>
    </message>
    <message>
        <source>Chorused Piano</source>
        <translation>Piano con chorus</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Clave</translation>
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
        <translation>Carillón</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibráfono</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Xilófono</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>Campanas tubulares</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Dulcémele</translation>
    </message>
    <message>
        <source>Hammond Organ</source>
        <translation>Órgano Hammond</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Órgano percusivo</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Órgano de rock</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Órgano de iglesia</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Armonio</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Acordeón</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Armónica</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Acordeón de tango</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Guitarra acústica (nailon)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>Guitarra acústica (acero)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>Guitarra eléctrica (jazz)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>Guitarra eléctrica (limpia)</translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation>Guitarra eléctrica (apagada)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Guitarra saturada</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Guitarra con distorsión</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Armónicos de guitarra</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>Bajo acústico</translation>
    </message>
    <message>
        <source>Electric Bass (fingered)</source>
        <translation>Bajo eléctrico (dedos)</translation>
    </message>
    <message>
        <source>Electric Bass (picked)</source>
        <translation>Bajo eléctrico (púa)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Bajo sin trastes</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Bajo slap 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Bajo slap 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Bajo sintetizado 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Bajo sintetizado 2</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violín</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Violonchelo</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>Contrabajo</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Cuerdas en trémolo</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Cuerdas en pizzicato</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Arpa de orquesta</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Timbales</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Conjunto de cuerdas 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Conjunto de cuerdas 2</translation>
    </message>
    <message>
        <source>Synth Strings 1</source>
        <translation>Cuerdas sintetizadas 1</translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation>Cuerdas sintetizadas 2</translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>Coro «aah»</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>Voz «ooh»</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>Voz sintetizada</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Golpe de orquesta</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trompeta</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Trombón</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Trompeta con sordina</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Trompa</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Sección de metales</translation>
    </message>
    <message>
        <source>Synth Brass 1</source>
        <translation>Metales sintetizados 1</translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation>Metales sintetizados 2</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Saxo soprano</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Saxo alto</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Saxo tenor</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Saxo barítono</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Oboe</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Corno inglés</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Fagot</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Clarinete</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Flautín</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Flauta</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Flauta dulce</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Flauta de Pan</translation>
    </message>
    <message>
        <source>Blown Bottle</source>
        <translation>Botella soplada</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Silbato</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Ocarina</translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation>Solista 1 (cuadrada)</translation>
    </message>
    <message>
        <source>Lead 2 (sawtooth)</source>
        <translation>Solista 2 (diente de sierra)</translation>
    </message>
    <message>
        <source>Lead 3 (calliope)</source>
        <translation>Solista 3 (calíope)</translation>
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
        <translation>Solista 6 (voz)</translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation>Solista 7 (quintas)</translation>
    </message>
    <message>
        <source>Lead 8 (bass + lead)</source>
        <translation>Solista 8 (bajo + solista)</translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation>Fondo 1 (new age)</translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation>Fondo 2 (cálido)</translation>
    </message>
    <message>
        <source>Pad 3 (polysynth)</source>
        <translation>Fondo 3 (polisintetizador)</translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation>Fondo 4 (coro)</translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation>Fondo 5 (frotado)</translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation>Fondo 6 (metálico)</translation>
    </message>
    <message>
        <source>Pad 7 (halo)</source>
        <translation>Fondo 7 (halo)</translation>
    </message>
    <message>
        <source>Pad 8 (sweep)</source>
        <translation>Fondo 8 (barrido)</translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation>Efecto 1 (lluvia)</translation>
    </message>
    <message>
        <source>FX 2 (soundtrack)</source>
        <translation>Efecto 2 (banda sonora)</translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation>Efecto 3 (cristal)</translation>
    </message>
    <message>
        <source>FX 4 (atmosphere)</source>
        <translation>Efecto 4 (atmósfera)</translation>
    </message>
    <message>
        <source>FX 5 (brightness)</source>
        <translation>Efecto 5 (brillo)</translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation>Efecto 6 (duendes)</translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation>Efecto 7 (ecos)</translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation>Efecto 8 (ciencia ficción)</translation>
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
        <translation>Gaita</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Violín popular</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shehnai</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>Campanilla</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogó</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Tambores de acero</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Caja china</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Tambor taiko</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Tom melódico</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>Tambor sintetizado</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Platillo invertido</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Ruido de trastes</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Ruido de respiración</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Orilla del mar</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Canto de pájaro</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Timbre de teléfono</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helicóptero</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Aplausos</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Disparo</translation>
    </message>
</context>
<context>
    <name>ModalDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>NoteAttribButton</name>
    <message>
        <source>Sharp-like double cross</source>
        <translation>Doble cruz como un sostenido</translation>
    </message>
    <message>
        <source>Plus sign</source>
        <translation>Signo más</translation>
    </message>
    <message>
        <source>Diagonal cross</source>
        <translation>Cruz diagonal</translation>
    </message>
    <message>
        <source>Comma below</source>
        <translation>Coma debajo</translation>
    </message>
    <message>
        <source>Raised comma</source>
        <translation>Coma alta</translation>
    </message>
    <message>
        <source>Arc below</source>
        <translation>Arco debajo</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Paréntesis izquierdo</translation>
    </message>
    <message>
        <source>Caret pointing up</source>
        <translation>Acento circunflejo hacia arriba</translation>
    </message>
    <message>
        <source>Caret pointing down</source>
        <translation>Acento circunflejo hacia abajo</translation>
    </message>
    <message>
        <source>Tilde</source>
        <translation>Tilde</translation>
    </message>
    <message>
        <source>Slash between two dots</source>
        <translation>Barra entre dos puntos</translation>
    </message>
    <message>
        <source>Double cross of diagonal strokes</source>
        <translation>Doble cruz de trazos diagonales</translation>
    </message>
    <message>
        <source>Short rising stroke</source>
        <translation>Trazo corto ascendente</translation>
    </message>
    <message>
        <source>Asterisk</source>
        <translation>Asterisco</translation>
    </message>
    <message>
        <source>Vertical stroke with a short bar on its left</source>
        <translation>Trazo vertical con una barrita a la izquierda</translation>
    </message>
    <message>
        <source>One dot</source>
        <translation>Un punto</translation>
    </message>
    <message>
        <source>Two dots one above the other</source>
        <translation>Dos puntos uno sobre otro</translation>
    </message>
    <message>
        <source>Three dots in a triangle</source>
        <translation>Tres puntos en triángulo</translation>
    </message>
    <message>
        <source>Four dots in a square</source>
        <translation>Cuatro puntos en cuadrado</translation>
    </message>
    <message>
        <source>Two dots side by side</source>
        <translation>Dos puntos uno al lado del otro</translation>
    </message>
    <message>
        <source>Digit 2 drawn in dots</source>
        <translation>Cifra 2 dibujada con puntos</translation>
    </message>
    <message>
        <source>Digit 4 drawn in dots</source>
        <translation>Cifra 4 dibujada con puntos</translation>
    </message>
    <message>
        <source>Digit 5 drawn in dots</source>
        <translation>Cifra 5 dibujada con puntos</translation>
    </message>
    <message>
        <source>Digit 6 drawn in dots</source>
        <translation>Cifra 6 dibujada con puntos</translation>
    </message>
    <message>
        <source>Remove the ornament</source>
        <translation>Quitar el ornamento</translation>
    </message>
    <message>
        <source>Ornament to the other side of the letter</source>
        <translation>Ornamento al otro lado de la letra</translation>
    </message>
    <message>
        <source>Trill</source>
        <translation>Trino</translation>
    </message>
    <message>
        <source>Short wavy line</source>
        <translation>Línea ondulada corta</translation>
    </message>
    <message>
        <source>Mordent</source>
        <translation>Mordente</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Grupeto</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Acento</translation>
    </message>
    <message>
        <source>Wedge opening upwards</source>
        <translation>Cuña abierta hacia arriba</translation>
    </message>
    <message>
        <source>Wedge opening downwards</source>
        <translation>Cuña abierta hacia abajo</translation>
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
        <translation>Trémolo</translation>
    </message>
    <message>
        <source>Remove the sign</source>
        <translation>Quitar el signo</translation>
    </message>
    <message>
        <source>Sign to the other side of the note</source>
        <translation>Signo al otro lado de la nota</translation>
    </message>
    <message>
        <source>Left-hand finger 1</source>
        <translation>Dedo 1 de la mano izquierda</translation>
    </message>
    <message>
        <source>Left-hand finger 2</source>
        <translation>Dedo 2 de la mano izquierda</translation>
    </message>
    <message>
        <source>Left-hand finger 3</source>
        <translation>Dedo 3 de la mano izquierda</translation>
    </message>
    <message>
        <source>Left-hand finger 4</source>
        <translation>Dedo 4 de la mano izquierda</translation>
    </message>
    <message>
        <source>Right hand: stroke</source>
        <translation>Mano derecha: raya</translation>
    </message>
    <message>
        <source>Right hand: one dot</source>
        <translation>Mano derecha: un punto</translation>
    </message>
    <message>
        <source>Right hand: two dots</source>
        <translation>Mano derecha: dos puntos</translation>
    </message>
    <message>
        <source>Right hand: three dots</source>
        <translation>Mano derecha: tres puntos</translation>
    </message>
    <message>
        <source>Remove the fingering</source>
        <translation>Quitar la digitación</translation>
    </message>
    <message>
        <source>Left-hand finger 0</source>
        <translation>Dedo 0 de la mano izquierda</translation>
    </message>
    <message>
        <source>Left hand: small circle</source>
        <translation>Mano izquierda: circulito</translation>
    </message>
    <message>
        <source>Right hand: p</source>
        <translation>Mano derecha: p</translation>
    </message>
    <message>
        <source>Right hand: i</source>
        <translation>Mano derecha: i</translation>
    </message>
    <message>
        <source>Right hand: m</source>
        <translation>Mano derecha: m</translation>
    </message>
    <message>
        <source>Right hand: a</source>
        <translation>Mano derecha: a</translation>
    </message>
    <message>
        <source>Slur above</source>
        <translation>Ligado arriba</translation>
    </message>
    <message>
        <source>Slur below</source>
        <translation>Ligado abajo</translation>
    </message>
    <message>
        <source>Triplet slur above</source>
        <translation>Ligado de tresillo arriba</translation>
    </message>
    <message>
        <source>Slanting line</source>
        <translation>Línea oblicua</translation>
    </message>
    <message>
        <source>Move the end of a span</source>
        <translation>Mover el extremo de un trazo</translation>
    </message>
    <message>
        <source>Change the curvature of a span</source>
        <translation>Cambiar la curvatura de un trazo</translation>
    </message>
    <message>
        <source>Left square bracket</source>
        <translation>Corchete izquierdo</translation>
    </message>
    <message>
        <source>Right square bracket</source>
        <translation>Corchete derecho</translation>
    </message>
    <message>
        <source>Remove a span</source>
        <translation>Quitar un trazo</translation>
    </message>
    <message>
        <source>Curved vertical bracket</source>
        <translation>Llave vertical curva</translation>
    </message>
    <message>
        <source>Straight vertical line</source>
        <translation>Línea vertical recta</translation>
    </message>
    <message>
        <source>Triplet slur below</source>
        <translation>Ligado de tresillo abajo</translation>
    </message>
    <message>
        <source>Diminuendo fork</source>
        <translation>Horquilla de diminuendo</translation>
    </message>
    <message>
        <source>Crescendo fork</source>
        <translation>Horquilla de crescendo</translation>
    </message>
    <message>
        <source>Square bracket above</source>
        <translation>Corchete arriba</translation>
    </message>
    <message>
        <source>String 0 in a circle</source>
        <translation>Cuerda 0 en un círculo</translation>
    </message>
    <message>
        <source>String 1 in a circle</source>
        <translation>Cuerda 1 en un círculo</translation>
    </message>
    <message>
        <source>String 2 in a circle</source>
        <translation>Cuerda 2 en un círculo</translation>
    </message>
    <message>
        <source>String 3 in a circle</source>
        <translation>Cuerda 3 en un círculo</translation>
    </message>
    <message>
        <source>String 4 in a circle</source>
        <translation>Cuerda 4 en un círculo</translation>
    </message>
    <message>
        <source>String 5 in a circle</source>
        <translation>Cuerda 5 en un círculo</translation>
    </message>
    <message>
        <source>String 6 in a circle</source>
        <translation>Cuerda 6 en un círculo</translation>
    </message>
    <message>
        <source>Barré</source>
        <translation>Cejilla</translation>
    </message>
    <message>
        <source>Arpeggio</source>
        <translation>Arpegio</translation>
    </message>
    <message>
        <source>Arpeggio with an arrow up</source>
        <translation>Arpegio con flecha hacia arriba</translation>
    </message>
    <message>
        <source>Arpeggio with an arrow down</source>
        <translation>Arpegio con flecha hacia abajo</translation>
    </message>
    <message>
        <source>Sign of congruence</source>
        <translation>Signo de congruencia</translation>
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
        <translation>Quitar la marca</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Sostenido</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Bemol</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>Becuadro</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Minus stroke</source>
        <translation>Signo menos</translation>
    </message>
</context>
<context>
    <name>OptionSheet</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Print Selection</source>
        <translation>Selección de impresión</translation>
    </message>
    <message>
        <source>Print to File</source>
        <translation>Imprimir a archivo</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>Archivos PDF (*.pdf);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Only One</source>
        <translation>Solo una</translation>
    </message>
    <message>
        <source>Lower Tray</source>
        <translation>Bandeja inferior</translation>
    </message>
    <message>
        <source>Middle Tray</source>
        <translation>Bandeja central</translation>
    </message>
    <message>
        <source>Manual Feed</source>
        <translation>Alimentación manual</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Manual Envelope Feed</source>
        <translation>Alimentación manual de sobres</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>Tractor</translation>
    </message>
    <message>
        <source>Small Format</source>
        <translation>Formato pequeño</translation>
    </message>
    <message>
        <source>Large Format</source>
        <translation>Formato grande</translation>
    </message>
    <message>
        <source>Large Capacity</source>
        <translation>Gran capacidad</translation>
    </message>
    <message>
        <source>Cassette</source>
        <translation>Casete</translation>
    </message>
    <message>
        <source>Form Source</source>
        <translation>Origen del formulario</translation>
    </message>
    <message>
        <source>Custom Source</source>
        <translation>Origen personalizado</translation>
    </message>
    <message>
        <source>Automatically Select</source>
        <translation>Selección automática</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>The Section Options dialog is missing.</source>
        <translation>Falta el cuadro de diálogo Opciones de la sección.</translation>
    </message>
    <message>
        <source>The Page &amp; Layout Options dialog is missing.</source>
        <translation>Falta el cuadro de diálogo Opciones de página &amp; diseño.</translation>
    </message>
    <message>
        <source>The Print Selection dialog is missing.</source>
        <translation>Falta el cuadro de diálogo Selección de impresión.</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Opciones &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Opciones &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;primir</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>&amp;Fichero de salida:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>P&amp;ropiedades</translation>
    </message>
</context>
<context>
    <name>SpanPage</name>
    <message>
        <source>This staff has no spans yet</source>
        <translation>Este pentagrama aún no tiene ligaduras ni líneas</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>s. %1</source>
        <comment>staff number</comment>
        <translation>pen. %1</translation>
    </message>
    <message>
        <source>l. %1</source>
        <comment>layer number</comment>
        <translation>v. %1</translation>
    </message>
    <message>
        <source>b. %1</source>
        <comment>bar number</comment>
        <translation>c. %1</translation>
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
Archivos VELMARO 3.0 (*.qv3)
.qv3
VelmarFileType
Tipo de archivo VELMARO 3.0</translation>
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

Archivos VELMARO 2.1 (*.qv2)
.qv2
Velmar2.1FileType
Tipo de archivo VELMARO 2.1</translation>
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

Plantillas VELMARO (*.qvt)
.qvt
VelmarTemplFileType
Tipo de archivo de plantilla VELMARO</translation>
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

Archivos TAB (*.tab)
.tab
TABFileType
Tipo de archivo TAB</translation>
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

Archivos MIDI (*.mid)
.mid
MIDIFileType
Tipo de archivo MIDI</translation>
    </message>
    <message>
        <source>VELMARO Lute Tablature Editor v</source>
        <comment>103</comment>
        <translation>VELMARO Editor de tablatura para laúd v</translation>
    </message>
    <message>
        <source>Set MIDI playback options
MIDI Options</source>
        <comment>32806</comment>
        <translation type="vanished">Establecer las opciones de reproducción MIDI
Opciones MIDI</translation>
    </message>
    <message>
        <source>Add a tablature staff
Add Tablature Staff</source>
        <comment>32819</comment>
        <translation type="vanished">Añadir un pentagrama de tablatura
Añadir pentagrama de tablatura</translation>
    </message>
    <message>
        <source>Delete current staff
Delete Staff</source>
        <comment>32820</comment>
        <translation type="vanished">Eliminar el pentagrama actual
Eliminar pentagrama</translation>
    </message>
    <message>
        <source>Select next staff
Next Staff</source>
        <comment>32821</comment>
        <translation type="vanished">Seleccionar el pentagrama siguiente
Pentagrama siguiente</translation>
    </message>
    <message>
        <source>Select previous staff
Previous Staff</source>
        <comment>32822</comment>
        <translation type="vanished">Seleccionar el pentagrama anterior
Pentagrama anterior</translation>
    </message>
    <message>
        <source>Save current selection as an SVG picture
Save Selection as SVG</source>
        <comment>32824</comment>
        <translation type="vanished">Guardar la selección actual como imagen SVG
Guardar selección como SVG</translation>
    </message>
    <message>
        <source>Add a mensural staff
Add Mensural Staff</source>
        <comment>32826</comment>
        <translation type="vanished">Añadir un pentagrama mensural
Añadir pentagrama mensural</translation>
    </message>
    <message>
        <source>Check the length of the measure against the meter and the corresponding measures of other staves
Verify Measure Lengths</source>
        <comment>32835</comment>
        <translation type="vanished">Comprobar la duración del compás según el signo de compás y los compases correspondientes de los otros pentagramas
Verificar la duración de los compases</translation>
    </message>
    <message>
        <source>Hide current staff</source>
        <comment>32837</comment>
        <translation type="vanished">Ocultar el pentagrama actual</translation>
    </message>
    <message>
        <source>Show all hidden staves</source>
        <comment>32838</comment>
        <translation type="vanished">Mostrar todos los pentagramas ocultos</translation>
    </message>
    <message>
        <source>Add a layer to the current staff
Add Layer</source>
        <comment>32839</comment>
        <translation type="vanished">Añadir una voz al pentagrama actual
Añadir voz</translation>
    </message>
    <message>
        <source>Delete the current layer
Delete Layer</source>
        <comment>32840</comment>
        <translation type="vanished">Eliminar la voz actual
Eliminar voz</translation>
    </message>
    <message>
        <source>Select previous layer</source>
        <comment>32841</comment>
        <translation type="vanished">Seleccionar la voz anterior</translation>
    </message>
    <message>
        <source>Select next layer</source>
        <comment>32842</comment>
        <translation type="vanished">Seleccionar la voz siguiente</translation>
    </message>
    <message>
        <source>Evidentiate the active layer</source>
        <comment>32843</comment>
        <translation type="vanished">Resaltar la voz activa</translation>
    </message>
    <message>
        <source>Recalculate the note beaming according to the meter
Rebeam Notes</source>
        <comment>32868</comment>
        <translation type="vanished">Recalcular las barras de las notas según el compás
Recalcular barras</translation>
    </message>
    <message>
        <source>Beam notes on the fly</source>
        <comment>32869</comment>
        <translation type="vanished">Agrupar las notas con barras al escribir</translation>
    </message>
    <message>
        <source>View all hidden notes</source>
        <comment>32879</comment>
        <translation type="vanished">Ver todas las notas ocultas</translation>
    </message>
    <message>
        <source>Replace existent notes when pasting</source>
        <comment>32881</comment>
        <translation type="vanished">Reemplazar las notas existentes al pegar</translation>
    </message>
    <message>
        <source>Plays the repeat signs</source>
        <comment>32886</comment>
        <translation type="vanished">Toca los signos de repetición</translation>
    </message>
    <message>
        <source>Put each layer of the current staff in a staff by its own</source>
        <comment>32887</comment>
        <translation type="vanished">Poner cada voz del pentagrama actual en un pentagrama propio</translation>
    </message>
    <message>
        <source>Merge more staves in a single multilayer staff</source>
        <comment>32888</comment>
        <translation type="vanished">Fusionar varios pentagramas en un solo pentagrama de varias voces</translation>
    </message>
    <message>
        <source>Annotations to the current section (will not print)
Section Annotations</source>
        <comment>32890</comment>
        <translation type="vanished">Anotaciones de la sección actual (no se imprimen)
Anotaciones de la sección</translation>
    </message>
    <message>
        <source>Choose the default MIDI playback device</source>
        <comment>32897</comment>
        <translation type="vanished">Elegir el dispositivo de reproducción MIDI predeterminado</translation>
    </message>
    <message>
        <source>Start MIDI playback of the current section
Play</source>
        <comment>32957</comment>
        <translation type="vanished">Iniciar la reproducción MIDI de la sección actual
Reproducir</translation>
    </message>
    <message>
        <source>Pause MIDI playback of the current section
Pause</source>
        <comment>32959</comment>
        <translation type="vanished">Pausar la reproducción MIDI de la sección actual
Pausa</translation>
    </message>
    <message>
        <source>Stop MIDI playback of the current section
Stop</source>
        <comment>32961</comment>
        <translation type="vanished">Detener la reproducción MIDI de la sección actual
Detener</translation>
    </message>
    <message>
        <source>Delete all custom notes displacements in the current section</source>
        <comment>32988</comment>
        <translation type="vanished">Borrar todos los desplazamientos de notas personalizados de la sección actual</translation>
    </message>
    <message>
        <source>Toggle edit lyrics mode
Edit lyrics</source>
        <comment>32998</comment>
        <translation type="vanished">Activar o desactivar el modo de edición de la letra
Editar letra</translation>
    </message>
    <message>
        <source>Add a picture in front of the current staff</source>
        <comment>33000</comment>
        <translation type="vanished">Añadir una imagen delante del pentagrama actual</translation>
    </message>
    <message>
        <source>Delete the picture in front of the current staff</source>
        <comment>33001</comment>
        <translation type="vanished">Eliminar la imagen de delante del pentagrama actual</translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #1</source>
        <comment>33044</comment>
        <translation type="vanished">Intercambiar la nota actual o los compases seleccionados con el contenido de la voz n.º 1</translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #2</source>
        <comment>33045</comment>
        <translation type="vanished">Intercambiar la nota actual o los compases seleccionados con el contenido de la voz n.º 2</translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #3</source>
        <comment>33046</comment>
        <translation type="vanished">Intercambiar la nota actual o los compases seleccionados con el contenido de la voz n.º 3</translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #4</source>
        <comment>33047</comment>
        <translation type="vanished">Intercambiar la nota actual o los compases seleccionados con el contenido de la voz n.º 4</translation>
    </message>
    <message>
        <source>Open a dialog box with a catalog of Velmaro files</source>
        <comment>33139</comment>
        <translation type="vanished">Abrir un cuadro de diálogo con un catálogo de archivos de Velmaro</translation>
    </message>
    <message>
        <source>All VELMARO files (*.qv3, *.qv2, *.qvt, *.tab, *.mid)</source>
        <comment>37734</comment>
        <translation>Todos los archivos VELMARO (*.qv3, *.qv2, *.qvt, *.tab, *.mid)</translation>
    </message>
    <message>
        <source>Folders in catalog</source>
        <comment>37736</comment>
        <translation>Carpetas del catálogo</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>37737</comment>
        <translation>Título</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <comment>37738</comment>
        <translation>Subtítulo</translation>
    </message>
    <message>
        <source>Author</source>
        <comment>37739</comment>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Footnote</source>
        <comment>37740</comment>
        <translation>Nota al pie</translation>
    </message>
    <message>
        <source>Path</source>
        <comment>37741</comment>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Modified</source>
        <comment>37742</comment>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Annotations</source>
        <comment>37743</comment>
        <translation>Anotaciones</translation>
    </message>
    <message>
        <source>VELMARO - Lute Tablature Editor</source>
        <comment>57344</comment>
        <translation>VELMARO - Editor de tablatura para laúd</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>61440</comment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <comment>61700</comment>
        <translation>No se pudo crear un documento vacío.</translation>
    </message>
    <message>
        <source>The file %1 is version %2
Velmaro is version %3
Please install the DLL matching the current Velmaro version</source>
        <comment>38100</comment>
        <translation>El archivo %1 es de la versión %2
Velmaro es de la versión %3
Instale la DLL que corresponde a la versión actual de Velmaro</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <comment>38102</comment>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>Insert File</source>
        <comment>38103</comment>
        <translation>Insertar archivo</translation>
    </message>
    <message>
        <source>The help page %1 could not be opened.</source>
        <comment>38120</comment>
        <translation>No se pudo abrir la página de ayuda %1.</translation>
    </message>
    <message>
        <source>Files that could not be read: %1. They are left out of the catalog.</source>
        <comment>38131</comment>
        <translation>Archivos que no se pudieron leer: %1. No figuran en el catálogo.</translation>
    </message>
</context>
<context>
    <name>StringTable/applyoptions</name>
    <message>
        <source>There are values too small in tablature
to perform the required rhythmic conversion.
All note values will be doubled</source>
        <comment>37653</comment>
        <translation>Hay valores demasiado pequeños en la tablatura
para realizar la conversión rítmica pedida.
Se duplicarán todos los valores de las notas</translation>
    </message>
    <message>
        <source>There are values too large in tablature
to perform the required rhythmic conversion.
All note values will be halved</source>
        <comment>37654</comment>
        <translation>Hay valores demasiado grandes en la tablatura
para realizar la conversión rítmica pedida.
Se reducirán a la mitad todos los valores de las notas</translation>
    </message>
    <message>
        <source>The note values cannot be converted:
the section uses both the longest and the shortest sign.
The rhythmic relation stays as it was.</source>
        <comment>37655</comment>
        <translation>No se pueden convertir los valores de las notas:
la sección usa a la vez el signo más largo y el más corto.
La relación rítmica queda como estaba.</translation>
    </message>
    <message>
        <source>The new instrument of staff %1 has no course for some notes of measures %2.
Yes changes the instrument all the same; No keeps the old one.</source>
        <comment>38744</comment>
        <extracomment>The Instrument page&apos;s new tuning lacks courses that notes use: %1 is the staff&apos;s number, %2 the measures, as &quot;2, 5 to 9&quot;</extracomment>
        <translation>El nuevo instrumento del pentagrama %1 no tiene orden para algunas notas de los compases %2.
Sí cambia el instrumento de todos modos; No conserva el anterior.</translation>
    </message>
    <message>
        <source>The new instrument of staff %1 has no course for some notes of measure %2.
Yes changes the instrument all the same; No keeps the old one.</source>
        <comment>38790</comment>
        <extracomment>The same for the notes of a single measure: %2 is its number</extracomment>
        <translation>El nuevo instrumento del pentagrama %1 no tiene orden para algunas notas del compás %2.
Sí cambia el instrumento de todos modos; No conserva el anterior.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>38791</comment>
        <extracomment>A run of measures in the list of the message above: &quot;5 to 9&quot;</extracomment>
        <translation>%1 a %2</translation>
    </message>
</context>
<context>
    <name>StringTable/bar</name>
    <message>
        <source>Measures with triplet slurs must be edited manually</source>
        <comment>37647</comment>
        <translation>Los compases con ligados de tresillo deben editarse a mano</translation>
    </message>
</context>
<context>
    <name>StringTable/commands</name>
    <message>
        <source>Insert a new measure at the caret
Insert New Measure</source>
        <comment>32769</comment>
        <translation>Insertar un nuevo compás en el cursor
Insertar nuevo compás</translation>
    </message>
    <message>
        <source>List every command with its keys
Keyboard Map</source>
        <comment>32771</comment>
        <translation>Mostrar cada comando con sus teclas
Mapa del teclado</translation>
    </message>
    <message>
        <source>Insert a new section before the current section
Insert New Section</source>
        <comment>32775</comment>
        <translation>Insertar una nueva sección antes de la sección actual
Insertar nueva sección</translation>
    </message>
    <message>
        <source>Edit text to be printed at the beginning of the current section, before titles
Text Before Section</source>
        <comment>32783</comment>
        <translation>Editar el texto que se imprime al comienzo de la sección actual, antes de los títulos
Texto antes de la sección</translation>
    </message>
    <message>
        <source>Delete the current measure
Delete Measure</source>
        <comment>32785</comment>
        <translation>Eliminar el compás actual
Eliminar compás</translation>
    </message>
    <message>
        <source>Join the current measure to the measure at its left
Join To Left Measure</source>
        <comment>32786</comment>
        <translation>Unir el compás actual al compás de su izquierda
Unir al compás anterior</translation>
    </message>
    <message>
        <source>Add a new section at the end of the document
Add New Section</source>
        <comment>32787</comment>
        <translation>Añadir una nueva sección al final del documento
Añadir nueva sección</translation>
    </message>
    <message>
        <source>Delete the current section
Delete Section</source>
        <comment>32788</comment>
        <translation>Eliminar la sección actual
Eliminar sección</translation>
    </message>
    <message>
        <source>Go to a measure chosen by its number
Go To Measure</source>
        <comment>32789</comment>
        <translation>Ir a un compás elegido por su número
Ir al compás</translation>
    </message>
    <message>
        <source>Go to the previous section
Previous Section</source>
        <comment>32790</comment>
        <translation>Ir a la sección anterior
Sección anterior</translation>
    </message>
    <message>
        <source>Go to the next section
Next Section</source>
        <comment>32791</comment>
        <translation>Ir a la sección siguiente
Sección siguiente</translation>
    </message>
    <message>
        <source>Choose other letters for the tablature
Alternative Tablature symbols</source>
        <comment>32792</comment>
        <translation>Elegir otras letras para la tablatura
Símbolos de tablatura alternativos</translation>
    </message>
    <message>
        <source>Switch between the scrolling view and the printed pages
Page Editing Mode</source>
        <comment>32793</comment>
        <translation>Cambiar entre la vista continua y las páginas impresas
Modo de edición de página</translation>
    </message>
    <message>
        <source>Select a range of measures and staves
Set Selection</source>
        <comment>32794</comment>
        <translation>Seleccionar un intervalo de compases y pentagramas
Establecer selección</translation>
    </message>
    <message>
        <source>Change the page and layout options of the document
Page &amp; Layout Options</source>
        <comment>32795</comment>
        <translation>Cambiar las opciones de página y diseño del documento
Opciones de página &amp; diseño</translation>
    </message>
    <message>
        <source>Activate, save or close the open windows
Manage Windows</source>
        <comment>32796</comment>
        <translation>Activar, guardar o cerrar las ventanas abiertas
Administrar ventanas</translation>
    </message>
    <message>
        <source>Split the current measure at the caret
Split Measure</source>
        <comment>32797</comment>
        <translation>Dividir el compás actual en el cursor
Dividir compás</translation>
    </message>
    <message>
        <source>Move the note at the caret to the line below
Move Note to Line Below</source>
        <comment>32800</comment>
        <translation>Mover la nota del cursor a la línea inferior
Mover nota a la línea inferior</translation>
    </message>
    <message>
        <source>Move the note at the caret to the line above
Move Note to Line Above</source>
        <comment>32801</comment>
        <translation>Mover la nota del cursor a la línea superior
Mover nota a la línea superior</translation>
    </message>
    <message>
        <source>Move the note at the caret to the previous column
Move Note to Previous Column</source>
        <comment>32802</comment>
        <translation>Mover la nota del cursor a la columna anterior
Mover nota a la columna anterior</translation>
    </message>
    <message>
        <source>Move the note at the caret to the next column
Move Note to Next Column</source>
        <comment>32803</comment>
        <translation>Mover la nota del cursor a la columna siguiente
Mover nota a la columna siguiente</translation>
    </message>
    <message>
        <source>Go to the last measure of the section
Go to End</source>
        <comment>32804</comment>
        <translation>Ir al último compás de la sección
Ir al final</translation>
    </message>
    <message>
        <source>Go to the first measure of the section
Go to Start</source>
        <comment>32805</comment>
        <translation>Ir al primer compás de la sección
Ir al principio</translation>
    </message>
    <message>
        <source>Set MIDI playback options
MIDI Options</source>
        <comment>32806</comment>
        <translation>Establecer las opciones de reproducción MIDI
Opciones MIDI</translation>
    </message>
    <message>
        <source>Change the MIDI tempo at the current measure
MIDI Tempo</source>
        <comment>32808</comment>
        <translation>Cambiar el tempo MIDI en el compás actual
Tempo MIDI</translation>
    </message>
    <message>
        <source>Move the note at the caret to the next line up with the same sound
Move Note Up</source>
        <comment>32809</comment>
        <translation>Mover la nota del cursor a la siguiente línea superior con el mismo sonido
Subir la nota</translation>
    </message>
    <message>
        <source>Move the note at the caret to the next line down with the same sound
Move Note Down</source>
        <comment>32810</comment>
        <translation>Mover la nota del cursor a la siguiente línea inferior con el mismo sonido
Bajar la nota</translation>
    </message>
    <message>
        <source>Insert a blank column at the caret in every staff
Insert Column</source>
        <comment>32813</comment>
        <translation>Insertar una columna vacía en el cursor en cada pentagrama
Insertar columna</translation>
    </message>
    <message>
        <source>Halves the rhythmic values for the current staff</source>
        <comment>32815</comment>
        <translation>Reduce a la mitad los valores rítmicos del pentagrama actual</translation>
    </message>
    <message>
        <source>Doubles the rhythmic values for the current staff</source>
        <comment>32816</comment>
        <translation>Duplica los valores rítmicos del pentagrama actual</translation>
    </message>
    <message>
        <source>Move the current staff down
Move Staff Down</source>
        <comment>32817</comment>
        <translation>Bajar el pentagrama actual
Bajar pentagrama</translation>
    </message>
    <message>
        <source>Move the current staff up
Move Staff Up</source>
        <comment>32818</comment>
        <translation>Subir el pentagrama actual
Subir pentagrama</translation>
    </message>
    <message>
        <source>Add a tablature staff
Add Tablature Staff</source>
        <comment>32819</comment>
        <translation>Añadir un pentagrama de tablatura
Añadir pentagrama de tablatura</translation>
    </message>
    <message>
        <source>Delete current staff
Delete Staff</source>
        <comment>32820</comment>
        <translation>Eliminar el pentagrama actual
Eliminar pentagrama</translation>
    </message>
    <message>
        <source>Select next staff
Next Staff</source>
        <comment>32821</comment>
        <translation>Seleccionar el pentagrama siguiente
Pentagrama siguiente</translation>
    </message>
    <message>
        <source>Select previous staff
Previous Staff</source>
        <comment>32822</comment>
        <translation>Seleccionar el pentagrama anterior
Pentagrama anterior</translation>
    </message>
    <message>
        <source>Save current selection as an SVG picture
Save Selection as SVG</source>
        <comment>32824</comment>
        <translation>Guardar la selección actual como imagen SVG
Guardar selección como SVG</translation>
    </message>
    <message>
        <source>Change the options of the current section
Section Options</source>
        <comment>32825</comment>
        <translation>Cambiar las opciones de la sección actual
Opciones de la sección</translation>
    </message>
    <message>
        <source>Add a mensural staff
Add Mensural Staff</source>
        <comment>32826</comment>
        <translation>Añadir un pentagrama mensural
Añadir pentagrama mensural</translation>
    </message>
    <message>
        <source>Write the current staff&apos;s notation one octave higher
Notation One Octave Higher</source>
        <comment>32827</comment>
        <translation>Escribir la notación del pentagrama actual una octava más alta
Notación una octava más alta</translation>
    </message>
    <message>
        <source>Write the current staff&apos;s notation one octave lower
Notation One Octave Lower</source>
        <comment>32828</comment>
        <translation>Escribir la notación del pentagrama actual una octava más baja
Notación una octava más baja</translation>
    </message>
    <message>
        <source>Join staves in a group with a brace or a bracket
Group Staves</source>
        <comment>32831</comment>
        <translation>Unir pentagramas en un grupo con una llave o un corchete
Agrupar pentagramas</translation>
    </message>
    <message>
        <source>Edit text to be printed at the end of the current section
Text After Section</source>
        <comment>32832</comment>
        <translation>Editar el texto que se imprime al final de la sección actual
Texto después de la sección</translation>
    </message>
    <message>
        <source>Check the length of the measure against the meter and the corresponding measures of other staves
Verify Measure Lengths</source>
        <comment>32835</comment>
        <translation>Comprobar la duración del compás según el signo de compás y los compases correspondientes de los otros pentagramas
Verificar la duración de los compases</translation>
    </message>
    <message>
        <source>Hide current staff</source>
        <comment>32837</comment>
        <translation>Ocultar el pentagrama actual</translation>
    </message>
    <message>
        <source>Show all hidden staves</source>
        <comment>32838</comment>
        <translation>Mostrar todos los pentagramas ocultos</translation>
    </message>
    <message>
        <source>Add a layer to the current staff
Add Layer</source>
        <comment>32839</comment>
        <translation>Añadir una voz al pentagrama actual
Añadir voz</translation>
    </message>
    <message>
        <source>Delete the current layer
Delete Layer</source>
        <comment>32840</comment>
        <translation>Eliminar la voz actual
Eliminar voz</translation>
    </message>
    <message>
        <source>Select previous layer</source>
        <comment>32841</comment>
        <translation>Seleccionar la voz anterior</translation>
    </message>
    <message>
        <source>Select next layer</source>
        <comment>32842</comment>
        <translation>Seleccionar la voz siguiente</translation>
    </message>
    <message>
        <source>Highlight the active layer</source>
        <comment>32843</comment>
        <translation>Resaltar la voz activa</translation>
    </message>
    <message>
        <source>Shift the note heads of the chord at the caret to the right
Shift Notes Right</source>
        <comment>32844</comment>
        <translation>Desplazar a la derecha las cabezas de nota del acorde del cursor
Desplazar notas a la derecha</translation>
    </message>
    <message>
        <source>Shift the note heads of the chord at the caret to the left
Shift Notes Left</source>
        <comment>32845</comment>
        <translation>Desplazar a la izquierda las cabezas de nota del acorde del cursor
Desplazar notas a la izquierda</translation>
    </message>
    <message>
        <source>Recalculate the note beaming according to the meter
Rebeam Notes</source>
        <comment>32868</comment>
        <translation>Recalcular las barras de las notas según el compás
Recalcular barras</translation>
    </message>
    <message>
        <source>Beam notes on the fly</source>
        <comment>32869</comment>
        <translation>Agrupar las notas con barras al escribir</translation>
    </message>
    <message>
        <source>View all hidden notes</source>
        <comment>32879</comment>
        <translation>Ver todas las notas ocultas</translation>
    </message>
    <message>
        <source>Replace existing notes when pasting</source>
        <comment>32881</comment>
        <translation>Reemplazar las notas existentes al pegar</translation>
    </message>
    <message>
        <source>Plays the repeat signs</source>
        <comment>32886</comment>
        <translation>Toca los signos de repetición</translation>
    </message>
    <message>
        <source>Put each layer of the current staff in a staff of its own</source>
        <comment>32887</comment>
        <translation>Poner cada voz del pentagrama actual en un pentagrama propio</translation>
    </message>
    <message>
        <source>Merge more staves in a single multilayer staff</source>
        <comment>32888</comment>
        <translation>Fusionar varios pentagramas en un solo pentagrama de varias voces</translation>
    </message>
    <message>
        <source>Annotations to the current section (will not print)
Section Annotations</source>
        <comment>32890</comment>
        <translation>Anotaciones de la sección actual (no se imprimen)
Anotaciones de la sección</translation>
    </message>
    <message>
        <source>Show the Measure Attributes box
Measure Attributes</source>
        <comment>32893</comment>
        <translation>Mostrar el cuadro de atributos de compás
Atributos de compás</translation>
    </message>
    <message>
        <source>Show the Note Attributes box
Note Attributes</source>
        <comment>32894</comment>
        <translation>Mostrar el cuadro de atributos de nota
Atributos de nota</translation>
    </message>
    <message>
        <source>Customize the toolbars, the keys and the mouse
Customize</source>
        <comment>32895</comment>
        <translation>Personalizar las barras de herramientas, las teclas y el ratón
Personalizar</translation>
    </message>
    <message>
        <source>Choose the default MIDI playback device</source>
        <comment>32897</comment>
        <translation>Elegir el dispositivo de reproducción MIDI predeterminado</translation>
    </message>
    <message>
        <source>Change the colours of the edit window
Edit Window Colours</source>
        <comment>32899</comment>
        <translation>Cambiar los colores de la ventana de edición
Colores de la ventana</translation>
    </message>
    <message>
        <source>Give every chord without a rhythm sign the sign before it
Fill Rhythmic Values</source>
        <comment>32900</comment>
        <translation>Dar a cada acorde sin signo rítmico el signo que lo precede
Completar valores rítmicos</translation>
    </message>
    <message>
        <source>Change the order of the sections
Reorder Sections</source>
        <comment>32901</comment>
        <translation>Cambiar el orden de las secciones
Reordenar secciones</translation>
    </message>
    <message>
        <source>Insert the sections of another document
Insert File</source>
        <comment>32902</comment>
        <translation>Insertar las secciones de otro documento
Insertar archivo</translation>
    </message>
    <message>
        <source>Make a new document of each staff of the chosen sections
Extract Parts</source>
        <comment>32903</comment>
        <translation>Crear un documento nuevo con cada pentagrama de las secciones elegidas
Extraer partes</translation>
    </message>
    <message>
        <source>Take off the rhythm signs that repeat the sign before them
Clean Rhythmic Values</source>
        <comment>32904</comment>
        <translation>Quitar los signos rítmicos que repiten el signo anterior
Quitar valores rítmicos repetidos</translation>
    </message>
    <message>
        <source>Start MIDI playback of the current section
Play</source>
        <comment>32957</comment>
        <translation>Iniciar la reproducción MIDI de la sección actual
Reproducir</translation>
    </message>
    <message>
        <source>Pause MIDI playback of the current section
Pause</source>
        <comment>32959</comment>
        <translation>Pausar la reproducción MIDI de la sección actual
Pausa</translation>
    </message>
    <message>
        <source>Show or hide the playback toolbar
Playback Toolbar</source>
        <comment>32960</comment>
        <translation>Mostrar u ocultar la barra de reproducción
Barra de reproducción</translation>
    </message>
    <message>
        <source>Stop MIDI playback of the current section
Stop</source>
        <comment>32961</comment>
        <translation>Detener la reproducción MIDI de la sección actual
Detener</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32965</comment>
        <translation>Mostrar u ocultar esta barra de herramientas</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32966</comment>
        <translation>Mostrar u ocultar esta barra de herramientas</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32967</comment>
        <translation>Mostrar u ocultar esta barra de herramientas</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32968</comment>
        <translation>Mostrar u ocultar esta barra de herramientas</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32969</comment>
        <translation>Mostrar u ocultar esta barra de herramientas</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32970</comment>
        <translation>Mostrar u ocultar esta barra de herramientas</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32971</comment>
        <translation>Mostrar u ocultar esta barra de herramientas</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32972</comment>
        <translation>Mostrar u ocultar esta barra de herramientas</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32973</comment>
        <translation>Mostrar u ocultar esta barra de herramientas</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32974</comment>
        <translation>Mostrar u ocultar esta barra de herramientas</translation>
    </message>
    <message>
        <source>Transcribe the current mensural staff into tablature
Mensural to Tablature</source>
        <comment>32975</comment>
        <translation>Transcribir el pentagrama mensural actual en tablatura
De mensural a tablatura</translation>
    </message>
    <message>
        <source>Transcribe the current tablature staff into mensural notation
Tablature to Mensural</source>
        <comment>32976</comment>
        <translation>Transcribir el pentagrama de tablatura actual en notación mensural
De tablatura a mensural</translation>
    </message>
    <message>
        <source>Transpose the current staff
Transpose Staff</source>
        <comment>32980</comment>
        <translation>Transportar el pentagrama actual
Transportar pentagrama</translation>
    </message>
    <message>
        <source>Change the fonts of the document
Fonts</source>
        <comment>32983</comment>
        <translation>Cambiar las fuentes del documento
Fuentes</translation>
    </message>
    <message>
        <source>Change the tablature and notation style of the current section
Tablature &amp; Notation Style</source>
        <comment>32984</comment>
        <translation>Cambiar el estilo de tablatura y de notación de la sección actual
Estilo de tablatura &amp; notación</translation>
    </message>
    <message>
        <source>Enlarge the edit window font dimension
Enlarge font dimension</source>
        <comment>32985</comment>
        <translation>Aumentar el tamaño de fuente de la ventana de edición
Aumentar tamaño de fuente</translation>
    </message>
    <message>
        <source>Reduce the edit window font dimension
Reduce font dimension</source>
        <comment>32986</comment>
        <translation>Reducir el tamaño de fuente de la ventana de edición
Reducir tamaño de fuente</translation>
    </message>
    <message>
        <source>Copy the selected measures to the clipboard as a picture
Copy to Clipboard</source>
        <comment>32987</comment>
        <translation>Copiar los compases seleccionados al portapapeles como imagen
Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Delete all custom note displacements in the current section</source>
        <comment>32988</comment>
        <translation>Borrar todos los desplazamientos de notas personalizados de la sección actual</translation>
    </message>
    <message>
        <source>Edit a text to be printed at the beginning of the current document after the table of contents</source>
        <comment>32989</comment>
        <translation>Editar un texto que se imprime al comienzo del documento actual, después del índice</translation>
    </message>
    <message>
        <source>Edit a text to be printed at the end of the current document</source>
        <comment>32990</comment>
        <translation>Editar un texto que se imprime al final del documento actual</translation>
    </message>
    <message>
        <source>Generate a table of contents</source>
        <comment>32991</comment>
        <translation>Generar un índice</translation>
    </message>
    <message>
        <source>Play the following sections after the current one
Play Sections in Sequence</source>
        <comment>32992</comment>
        <translation>Tocar las secciones siguientes después de la actual
Tocar secciones en secuencia</translation>
    </message>
    <message>
        <source>Toggle edit lyrics mode
Edit lyrics</source>
        <comment>32998</comment>
        <translation>Activar o desactivar el modo de edición de la letra
Editar letra</translation>
    </message>
    <message>
        <source>Add a picture in front of the current staff</source>
        <comment>33000</comment>
        <translation>Añadir una imagen delante del pentagrama actual</translation>
    </message>
    <message>
        <source>Delete the picture in front of the current staff</source>
        <comment>33001</comment>
        <translation>Eliminar la imagen de delante del pentagrama actual</translation>
    </message>
    <message>
        <source>Go to a section chosen by its number
Go To Section</source>
        <comment>33002</comment>
        <translation>Ir a una sección elegida por su número
Ir a la sección</translation>
    </message>
    <message>
        <source>Edit the document cover page</source>
        <comment>33004</comment>
        <translation>Editar la portada del documento</translation>
    </message>
    <message>
        <source>Choose the language of the program
Language</source>
        <comment>33005</comment>
        <translation>Elegir el idioma del programa
Idioma</translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #1</source>
        <comment>33044</comment>
        <translation>Intercambiar la nota actual o los compases seleccionados con el contenido de la voz n.º 1</translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #2</source>
        <comment>33045</comment>
        <translation>Intercambiar la nota actual o los compases seleccionados con el contenido de la voz n.º 2</translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #3</source>
        <comment>33046</comment>
        <translation>Intercambiar la nota actual o los compases seleccionados con el contenido de la voz n.º 3</translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #4</source>
        <comment>33047</comment>
        <translation>Intercambiar la nota actual o los compases seleccionados con el contenido de la voz n.º 4</translation>
    </message>
    <message>
        <source>Go to the next page in page editing mode
Next Page</source>
        <comment>33051</comment>
        <translation>Ir a la página siguiente en el modo de edición de página
Página siguiente</translation>
    </message>
    <message>
        <source>Go to the previous page in page editing mode
Previous Page</source>
        <comment>33052</comment>
        <translation>Ir a la página anterior en el modo de edición de página
Página anterior</translation>
    </message>
    <message>
        <source>Enable measure displacement mode
Measure Displacement Mode</source>
        <comment>33053</comment>
        <translation>Activar el modo de desplazamiento de compases
Modo de desplazamiento de compases</translation>
    </message>
    <message>
        <source>Lay out the measures of every section anew
Default Measure Layout</source>
        <comment>33054</comment>
        <translation>Distribuir de nuevo los compases de cada sección
Diseño de compás predeterminado</translation>
    </message>
    <message>
        <source>Show the whole page in page editing mode
Full Page View</source>
        <comment>33065</comment>
        <translation>Mostrar la página entera en el modo de edición de página
Página completa</translation>
    </message>
    <message>
        <source>Show the page as wide as the window in page editing mode
Full Width View</source>
        <comment>33066</comment>
        <translation>Mostrar la página tan ancha como la ventana en el modo de edición de página
Ancho completo</translation>
    </message>
    <message>
        <source>Give the first chord of every measure its rhythm sign
Rhythmic Sign on Main Beat</source>
        <comment>33071</comment>
        <translation>Dar su signo rítmico al primer acorde de cada compás
Signo rítmico en el tiempo fuerte</translation>
    </message>
    <message>
        <source>Go to the previous printed line in page editing mode
Previous Printed Line</source>
        <comment>33076</comment>
        <translation>Ir a la línea impresa anterior en el modo de edición de página
Línea impresa anterior</translation>
    </message>
    <message>
        <source>Go to the next printed line in page editing mode
Next Printed Line</source>
        <comment>33078</comment>
        <translation>Ir a la línea impresa siguiente en el modo de edición de página
Línea impresa siguiente</translation>
    </message>
    <message>
        <source>Give the current staff another instrument
Change Instrument</source>
        <comment>33082</comment>
        <translation>Dar otro instrumento al pentagrama actual
Cambiar instrumento</translation>
    </message>
    <message>
        <source>Check the length of a measure when Enter leaves it
Auto Verify Measure Length</source>
        <comment>33086</comment>
        <translation>Comprobar la duración de un compás al salir de él con Intro
Verificar duración automáticamente</translation>
    </message>
    <message>
        <source>Displace the chord at the caret to the left
Displace Chord Left</source>
        <comment>33096</comment>
        <translation>Desplazar a la izquierda el acorde del cursor
Desplazar acorde a la izquierda</translation>
    </message>
    <message>
        <source>Displace the chord at the caret to the right
Displace Chord Right</source>
        <comment>33097</comment>
        <translation>Desplazar a la derecha el acorde del cursor
Desplazar acorde a la derecha</translation>
    </message>
    <message>
        <source>Displace the chords at the caret&apos;s time in every staff to the left
Displace Chord Left in Time</source>
        <comment>33098</comment>
        <translation>Desplazar a la izquierda los acordes del mismo tiempo que el cursor en cada pentagrama
Acordes a la izquierda en el tiempo</translation>
    </message>
    <message>
        <source>Displace the chords at the caret&apos;s time in every staff to the right
Displace Chord Right in Time</source>
        <comment>33099</comment>
        <translation>Desplazar a la derecha los acordes del mismo tiempo que el cursor en cada pentagrama
Acordes a la derecha en el tiempo</translation>
    </message>
    <message>
        <source>Copy chosen sections into a new document
Copy Sections in a New Document</source>
        <comment>33102</comment>
        <translation>Copiar las secciones elegidas en un documento nuevo
Copiar secciones en un nuevo documento</translation>
    </message>
    <message>
        <source>Choose the paper shown behind the music
Paper Background</source>
        <comment>33108</comment>
        <translation>Elegir el papel que se muestra detrás de la música
Fondo de papel</translation>
    </message>
    <message>
        <source>Copy the current section to the clipboard
Copy Section</source>
        <comment>33116</comment>
        <translation>Copiar la sección actual al portapapeles
Copiar sección</translation>
    </message>
    <message>
        <source>Toggle continuous MIDI playback repeat
Continuous Repeat</source>
        <comment>33118</comment>
        <translation>Activar o desactivar la repetición continua de la reproducción MIDI
Repetición continua</translation>
    </message>
    <message>
        <source>Transpose every staff of the current section
Transpose Section</source>
        <comment>33129</comment>
        <translation>Transportar todos los pentagramas de la sección actual
Transportar sección</translation>
    </message>
    <message>
        <source>Type tablature signs in the document&apos;s tablature colour
Colored Tablature Signs</source>
        <comment>33134</comment>
        <translation>Escribir los signos de tablatura en el color de tablatura del documento
Signos de tablatura en color</translation>
    </message>
    <message>
        <source>Open a dialog box with a catalog of Velmaro files</source>
        <comment>33139</comment>
        <translation>Abrir un cuadro de diálogo con un catálogo de archivos de Velmaro</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <comment>57600</comment>
        <translation>Crear un documento nuevo
Nuevo</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <comment>57601</comment>
        <translation>Abrir un documento existente
Abrir</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <comment>57602</comment>
        <translation>Cerrar el documento activo
Cerrar</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <comment>57603</comment>
        <translation>Guardar el documento activo
Guardar</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <comment>57604</comment>
        <translation>Guardar el documento activo con otro nombre
Guardar como</translation>
    </message>
    <message>
        <source>Change the printing options
Page Setup</source>
        <comment>57605</comment>
        <translation>Cambiar las opciones de impresión
Configurar página</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Printer Setup</source>
        <comment>57606</comment>
        <translation>Cambiar la impresora y las opciones de impresión
Configurar impresora</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <comment>57607</comment>
        <translation>Imprimir el documento activo
Imprimir</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <comment>57609</comment>
        <translation>Mostrar páginas completas
Vista preliminar</translation>
    </message>
    <message>
        <source>Open this document
Recent File</source>
        <comment>57616</comment>
        <translation>Abrir este documento
Archivo reciente</translation>
    </message>
    <message>
        <source>Open this document
Recent File</source>
        <comment>57617</comment>
        <translation>Abrir este documento
Archivo reciente</translation>
    </message>
    <message>
        <source>Open this document
Recent File</source>
        <comment>57618</comment>
        <translation>Abrir este documento
Archivo reciente</translation>
    </message>
    <message>
        <source>Open this document
Recent File</source>
        <comment>57619</comment>
        <translation>Abrir este documento
Archivo reciente</translation>
    </message>
    <message>
        <source>Copy the selected measures and put them on the clipboard
Copy</source>
        <comment>57634</comment>
        <translation>Copiar los compases seleccionados al portapapeles
Copiar</translation>
    </message>
    <message>
        <source>Cut the selected measures and put them on the clipboard
Cut</source>
        <comment>57635</comment>
        <translation>Cortar los compases seleccionados y ponerlos en el portapapeles
Cortar</translation>
    </message>
    <message>
        <source>Insert the measures or the section on the clipboard
Paste</source>
        <comment>57637</comment>
        <translation>Insertar los compases o la sección del portapapeles
Pegar</translation>
    </message>
    <message>
        <source>Select every measure of the section
Select All</source>
        <comment>57642</comment>
        <translation>Seleccionar todos los compases de la sección
Seleccionar todo</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <comment>57643</comment>
        <translation>Deshacer la última acción
Deshacer</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <comment>57644</comment>
        <translation>Rehacer la última acción deshecha
Rehacer</translation>
    </message>
    <message>
        <source>Open another window for the active document
Duplicate Window</source>
        <comment>57648</comment>
        <translation>Abrir otra ventana para el documento activo
Duplicar ventana</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window
Arrange Icons</source>
        <comment>57649</comment>
        <translation>Organizar los iconos en la parte inferior de la ventana
Organizar iconos</translation>
    </message>
    <message>
        <source>Arrange the windows so that they overlap
Cascade</source>
        <comment>57650</comment>
        <translation>Organizar las ventanas superpuestas
Cascada</translation>
    </message>
    <message>
        <source>Arrange the windows one above the other
Tile Horizontally</source>
        <comment>57651</comment>
        <translation>Organizar las ventanas una encima de otra
Mosaico horizontal</translation>
    </message>
    <message>
        <source>Arrange the windows side by side
Tile Vertically</source>
        <comment>57652</comment>
        <translation>Organizar las ventanas una junto a otra
Mosaico vertical</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <comment>57664</comment>
        <translation>Mostrar la información del programa, el número de versión y el copyright
Acerca de</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <comment>57665</comment>
        <translation>Salir de la aplicación; pregunta si se guardan los documentos
Salir</translation>
    </message>
    <message>
        <source>Show the help page
Help</source>
        <comment>57667</comment>
        <translation>Mostrar la página de ayuda
Ayuda</translation>
    </message>
    <message>
        <source>Show or hide the main toolbar
Main Toolbar</source>
        <comment>59392</comment>
        <translation>Mostrar u ocultar la barra de herramientas principal
Barra principal</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Status Bar</source>
        <comment>59393</comment>
        <translation>Mostrar u ocultar la barra de estado
Barra de estado</translation>
    </message>
</context>
<context>
    <name>StringTable/dialogs</name>
    <message>
        <source>Staff number does not exist</source>
        <comment>37649</comment>
        <translation>El número de pentagrama no existe</translation>
    </message>
    <message>
        <source>Cannot add group:
new group intersects an old one</source>
        <comment>37650</comment>
        <translation>No se puede añadir el grupo:
el nuevo grupo se cruza con uno existente</translation>
    </message>
    <message>
        <source>Dotted Whole Note;Whole Note;Dotted Half Note;Half Note;Dotted Quarter Note;Quarter Note;Dotted Eighth Note;Eighth Note;Dotted Sixteenth Note;Sixteenth Note</source>
        <comment>37721</comment>
        <translation>Redonda con puntillo;Redonda;Blanca con puntillo;Blanca;Negra con puntillo;Negra;Corchea con puntillo;Corchea;Semicorchea con puntillo;Semicorchea</translation>
    </message>
    <message>
        <source>The notes of measure %d would leave the range of written notes.
Nothing was changed.</source>
        <comment>37751</comment>
        <translation>Las notas del compás %d saldrían del ámbito de las notas escritas.
No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Enter a MIDI channel between 1 and 16, or 0 for a staff that is not played.</source>
        <comment>38741</comment>
        <extracomment>The MIDI Options&apos; channel field: 0 leaves the staff silent</extracomment>
        <translation>Introduzca un canal MIDI entre 1 y 16, o 0 para un pentagrama que no se toca.</translation>
    </message>
    <message>
        <source>Enter the course as a note name and its octave, such as G5 or F#4, or leave it empty.</source>
        <comment>38742</comment>
        <extracomment>A course of the Custom Tuning dialog: a note name (C, C#, D ... B) and an octave digit</extracomment>
        <translation>Introduzca el orden como nombre de nota seguido de su octava, por ejemplo G5 o F#4, o déjelo vacío.</translation>
    </message>
</context>
<context>
    <name>StringTable/document</name>
    <message>
        <source>Failed to open document.</source>
        <comment>61800</comment>
        <extracomment>Messages</extracomment>
        <translation>No se pudo abrir el documento.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <comment>61801</comment>
        <extracomment>Messages</extracomment>
        <translation>No se pudo guardar el documento.</translation>
    </message>
    <message>
        <source>The import of MIDI files is not available yet.</source>
        <comment>61802</comment>
        <extracomment>Messages</extracomment>
        <translation>La importación de archivos MIDI aún no está disponible.</translation>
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
        <translation>No se pueden abrir archivos de este tipo.</translation>
    </message>
    <message>
        <source>A document can hold at most %1 sections.</source>
        <comment>61805</comment>
        <extracomment>Messages</extracomment>
        <translation>Un documento puede contener como máximo %1 secciones.</translation>
    </message>
    <message>
        <source>A section can hold at most %1 measures.</source>
        <comment>61806</comment>
        <extracomment>Messages</extracomment>
        <translation>Una sección puede contener como máximo %1 compases.</translation>
    </message>
    <message>
        <source>A measure can hold at most %1 columns.</source>
        <comment>61807</comment>
        <extracomment>Messages</extracomment>
        <translation>Un compás puede contener como máximo %1 columnas.</translation>
    </message>
    <message>
        <source>A section can hold at most %1 staves.</source>
        <comment>61808</comment>
        <extracomment>Messages</extracomment>
        <translation>Una sección puede contener como máximo %1 pentagramas.</translation>
    </message>
    <message>
        <source>Section %1 holds more.</source>
        <comment>61809</comment>
        <extracomment>Messages</extracomment>
        <translation>La sección %1 contiene más.</translation>
    </message>
    <message>
        <source>Save the document under another name?</source>
        <comment>61818</comment>
        <extracomment>Messages</extracomment>
        <translation>¿Guardar el documento con otro nombre?</translation>
    </message>
</context>
<context>
    <name>StringTable/midi</name>
    <message>
        <source>Unsupported MIDI file format</source>
        <comment>37674</comment>
        <translation>Formato de archivo MIDI no admitido</translation>
    </message>
    <message>
        <source>Some courses are not associated
with a note in staff %d, measure %d
Please change instrument choice</source>
        <comment>37684</comment>
        <translation>Algunos órdenes no tienen nota asociada
en el pentagrama %d, compás %d
Cambie la elección del instrumento</translation>
    </message>
    <message>
        <source>The A pitch alteration is too big
Some notes are out of range at measure %d, chord %d</source>
        <comment>37685</comment>
        <translation>La alteración del La es demasiado grande
Algunas notas quedan fuera del ámbito en el compás %d, acorde %d</translation>
    </message>
    <message>
        <source>The MIDI file is invalid</source>
        <comment>37706</comment>
        <translation>El archivo MIDI no es válido</translation>
    </message>
    <message>
        <source>The MIDI file counts time in SMPTE frames or has a time division of 0; it cannot be read.</source>
        <comment>37950</comment>
        <translation>El archivo MIDI cuenta el tiempo en fotogramas SMPTE o tiene una división de tiempo de 0; no se puede leer.</translation>
    </message>
    <message>
        <source>%1
Cannot find this file.
Verify that the correct path and file name are given.</source>
        <comment>37951</comment>
        <translation>%1
No se encuentra este archivo.
Compruebe que la ruta y el nombre del archivo son correctos.</translation>
    </message>
    <message>
        <source>Unable to write to %1, it is read-only or opened by someone else.</source>
        <comment>37952</comment>
        <translation>No se puede escribir en %1: es de solo lectura o lo tiene abierto otra persona.</translation>
    </message>
    <message>
        <source>Destination disk drive is full.</source>
        <comment>37953</comment>
        <translation>El disco de destino está lleno.</translation>
    </message>
    <message>
        <source>Encountered an unexpected error while writing %1.</source>
        <comment>37954</comment>
        <translation>Error inesperado al escribir %1.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <comment>61697</comment>
        <translation>No se pudo abrir el documento.</translation>
    </message>
    <message>
        <source>The MIDI file is too large to import: it would need %1 measures; at most %2 can be imported.</source>
        <comment>37955</comment>
        <translation>El archivo MIDI es demasiado grande para importarlo: necesitaría %1 compases; se pueden importar como máximo %2.</translation>
    </message>
    <message>
        <source>Some notes of the MIDI file found no free course or place on the staff and were left out.
Notes left out: %1, from measure #%2</source>
        <comment>37956</comment>
        <translation>Algunas notas del archivo MIDI no encontraron ni un orden libre ni un lugar en el pentagrama y se omitieron.
Notas omitidas: %1, desde el compás n.º %2</translation>
    </message>
    <message>
        <source>The MIDI file holds no notes to import.</source>
        <comment>37957</comment>
        <translation>El archivo MIDI no contiene notas que importar.</translation>
    </message>
    <message>
        <source>The MIDI file has more tracks with notes than can be imported: %1 notes on %2 tracks were left out.</source>
        <comment>37958</comment>
        <translation>El archivo MIDI tiene más pistas con notas de las que se pueden importar: se omitieron %1 notas de %2 pistas.</translation>
    </message>
</context>
<context>
    <name>StringTable/midi-import</name>
    <message>
        <source>The tracks of a format 1 file, or the channels of a format 0 file; &quot;void&quot; marks one without notes.</source>
        <comment>328246</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Las pistas de un archivo de formato 1, o los canales de un archivo de formato 0; «vacía» marca los que no tienen notas.</translation>
    </message>
    <message>
        <source>Imports this track as tablature, with the instrument tuning chosen after this dialog.</source>
        <comment>328248</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Importa esta pista como tablatura, con la afinación del instrumento que se elige tras este cuadro de diálogo.</translation>
    </message>
    <message>
        <source>Imports this track as staff notation, its voices in layers.</source>
        <comment>328249</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Importa esta pista como notación en pentagrama, con sus voces repartidas en las voces del pentagrama.</translation>
    </message>
    <message>
        <source>Imports this track; when cleared the track is left out.</source>
        <comment>328250</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Importa esta pista; si se desmarca, la pista se omite.</translation>
    </message>
    <message>
        <source>The shortest note value that note times are moved to.</source>
        <comment>328253</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>La figura más breve a la que se llevan los tiempos de las notas.</translation>
    </message>
    <message>
        <source>Pauses shorter than this note value are dropped: the note before them lasts until the next one.</source>
        <comment>328270</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Los silencios más breves que esta figura se descartan: la nota anterior dura hasta la siguiente.</translation>
    </message>
    <message>
        <source>Drops the short pauses between notes.</source>
        <comment>328685</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Descarta los silencios breves entre notas.</translation>
    </message>
    <message>
        <source>Moves the times of the notes to the nearest multiple of the chosen note value.</source>
        <comment>328727</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Lleva los tiempos de las notas al múltiplo más próximo de la figura elegida.</translation>
    </message>
    <message>
        <source>Puts at most two voices on a staff: a third and fourth voice go to a second staff below it.</source>
        <comment>328732</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Pone como máximo dos voces en un pentagrama: la tercera y la cuarta van a un segundo pentagrama debajo.</translation>
    </message>
    <message>
        <source>Divides the notes between two staves at the split note, treble clef above and bass clef below.</source>
        <comment>328733</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Reparte las notas entre dos pentagramas en la nota de división: clave de sol arriba y clave de fa abajo.</translation>
    </message>
    <message>
        <source>The highest note of the lower staff of a grand staff: c is middle C.</source>
        <comment>328734</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>La nota más aguda del pentagrama inferior de un sistema de piano: c es el do central.</translation>
    </message>
    <message>
        <source>Keeps notes that sound together as separate voices; when cleared, each note ends where the next begins.</source>
        <comment>328735</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Mantiene como voces separadas las notas que suenan juntas; si se desmarca, cada nota termina donde empieza la siguiente.</translation>
    </message>
    <message>
        <source>Writes the lyrics of the track under its notes.</source>
        <comment>328740</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Escribe la letra de la pista bajo sus notas.</translation>
    </message>
</context>
<context>
    <name>StringTable/midi-output</name>
    <message>
        <source>Cannot create MIDI event stream</source>
        <comment>37682</comment>
        <translation>No se puede crear el flujo de eventos MIDI</translation>
    </message>
    <message>
        <source>The built-in synthesizer finds no General MIDI SoundFont (%1).</source>
        <comment>37960</comment>
        <translation>El sintetizador integrado no encuentra ningún SoundFont General MIDI (%1).</translation>
    </message>
    <message>
        <source>The built-in synthesizer cannot load the SoundFont %1.
%2</source>
        <comment>37961</comment>
        <translation>El sintetizador integrado no puede cargar el SoundFont %1.
%2</translation>
    </message>
    <message>
        <source>The built-in synthesizer cannot be started.
%1</source>
        <comment>37962</comment>
        <translation>No se puede iniciar el sintetizador integrado.
%1</translation>
    </message>
    <message>
        <source>The built-in synthesizer has no audio output.
%1</source>
        <comment>37963</comment>
        <translation>El sintetizador integrado no tiene salida de audio.
%1</translation>
    </message>
    <message>
        <source>The MIDI output port %1 cannot be opened.
%2</source>
        <comment>37964</comment>
        <translation>No se puede abrir el puerto de salida MIDI %1.
%2</translation>
    </message>
    <message>
        <source>The MIDI output port %1 is no longer available.
%2</source>
        <comment>37965</comment>
        <translation>El puerto de salida MIDI %1 ya no está disponible.
%2</translation>
    </message>
    <message>
        <source>Play can choose another output device in Options &gt; MIDI Device. Choose it now?</source>
        <comment>37966</comment>
        <translation>Reproducir puede usar otro dispositivo de salida en Opciones &gt; Dispositivo MIDI. ¿Elegirlo ahora?</translation>
    </message>
</context>
<context>
    <name>StringTable/pageoptions</name>
    <message>
        <source>Fonts</source>
        <comment>37693</comment>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Page &amp; Layout Options</source>
        <comment>37705</comment>
        <translation>Opciones de página &amp; diseño</translation>
    </message>
    <message>
        <source>Size must be between %1 and %2 points.</source>
        <comment>38300</comment>
        <translation>El tamaño debe estar entre %1 y %2 puntos.</translation>
    </message>
    <message>
        <source>There is no font with that name.
Choose a font from the list of fonts.</source>
        <comment>38301</comment>
        <translation>No hay ninguna fuente con ese nombre.
Elija una fuente de la lista.</translation>
    </message>
    <message>
        <source>The %1 margin must be at least %2 mm.</source>
        <comment>38302</comment>
        <translation>El margen %1 debe ser de al menos %2 mm.</translation>
    </message>
    <message>
        <source>The left and right margins leave no room on the paper.</source>
        <comment>38303</comment>
        <translation>Los márgenes izquierdo y derecho no dejan espacio en el papel.</translation>
    </message>
    <message>
        <source>The top and bottom margins leave no room on the paper.</source>
        <comment>38304</comment>
        <translation>Los márgenes superior e inferior no dejan espacio en el papel.</translation>
    </message>
    <message>
        <source>left</source>
        <comment>38305</comment>
        <translation>izquierdo</translation>
    </message>
    <message>
        <source>right</source>
        <comment>38306</comment>
        <translation>derecho</translation>
    </message>
    <message>
        <source>top</source>
        <comment>38307</comment>
        <translation>superior</translation>
    </message>
    <message>
        <source>bottom</source>
        <comment>38308</comment>
        <translation>inferior</translation>
    </message>
    <message>
        <source>The space between two systems on a page, in centimetres (0 to 10).</source>
        <comment>328038</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>El espacio entre dos sistemas de una página, en centímetros (de 0 a 10).</translation>
    </message>
    <message>
        <source>The space between a section&apos;s heading and its first staff, in millimetres (0 to 50).</source>
        <comment>328153</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>El espacio entre el encabezado de una sección y su primer pentagrama, en milímetros (de 0 a 50).</translation>
    </message>
    <message>
        <source>The space between a staff and the lyrics under it, in millimetres (0 to 10).</source>
        <comment>328087</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>El espacio entre un pentagrama y la letra que tiene debajo, en milímetros (de 0 a 10).</translation>
    </message>
    <message>
        <source>The spacing of the notes in every section, in percent of the natural spacing (1 to 200).</source>
        <comment>328101</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>El espaciado de las notas en todas las secciones, en porcentaje del espaciado natural (de 1 a 200).</translation>
    </message>
    <message>
        <source>Places the systems of every page at the same heights, so that facing pages line up.</source>
        <comment>328012</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Coloca los sistemas de cada página a las mismas alturas, para que las páginas enfrentadas coincidan.</translation>
    </message>
    <message>
        <source>Ends the staves of a section&apos;s last system at its last bar instead of running them to the right margin.</source>
        <comment>328037</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Termina los pentagramas del último sistema de una sección en su último compás en lugar de llevarlos hasta el margen derecho.</translation>
    </message>
    <message>
        <source>Prints this many systems on every page (0 to 16); 0 lets the pages take as many as fit.</source>
        <comment>328156</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime este número de sistemas en cada página (de 0 a 16); con 0 las páginas llevan tantos como quepan.</translation>
    </message>
    <message>
        <source>A text printed at the foot of the pages.</source>
        <comment>327880</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Un texto impreso al pie de las páginas.</translation>
    </message>
    <message>
        <source>The size of the editorial notes, in points (6 to 18).</source>
        <comment>327966</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>El tamaño de las notas editoriales, en puntos (de 6 a 18).</translation>
    </message>
    <message>
        <source>Prints the footnote on the first page only.</source>
        <comment>327958</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime la nota al pie solo en la primera página.</translation>
    </message>
    <message>
        <source>Prints the footnote at the left of the page; a page number on the left moves to the centre.</source>
        <comment>327961</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime la nota al pie a la izquierda de la página; un número de página a la izquierda pasa al centro.</translation>
    </message>
    <message>
        <source>Prints the footnote at the right of the page; a page number on the right moves to the centre.</source>
        <comment>327962</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime la nota al pie a la derecha de la página; un número de página a la derecha pasa al centro.</translation>
    </message>
    <message>
        <source>How page numbers print: # stands for the number, as in -#-.</source>
        <comment>327959</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Cómo se imprimen los números de página: # representa el número, como en -#-.</translation>
    </message>
    <message>
        <source>The number of the first page; 0 prints no page numbers and no table of contents.</source>
        <comment>327960</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>El número de la primera página; con 0 no se imprimen números de página ni índice.</translation>
    </message>
    <message>
        <source>The size of the page numbers, in points (6 to 18).</source>
        <comment>327967</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>El tamaño de los números de página, en puntos (de 6 a 18).</translation>
    </message>
    <message>
        <source>Prints the page number at the left; a footnote on the left moves to the right.</source>
        <comment>327963</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime el número de página a la izquierda; una nota al pie a la izquierda pasa a la derecha.</translation>
    </message>
    <message>
        <source>Prints the page number in the middle of the page.</source>
        <comment>327964</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime el número de página en el centro de la página.</translation>
    </message>
    <message>
        <source>Prints the page number at the right; a footnote on the right moves to the left.</source>
        <comment>327965</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime el número de página a la derecha; una nota al pie a la derecha pasa a la izquierda.</translation>
    </message>
    <message>
        <source>Prints the page number at the top of the page instead of the foot.</source>
        <comment>328276</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime el número de página en la parte superior de la página en lugar de al pie.</translation>
    </message>
    <message>
        <source>Marks editorial notes with letters instead of numbers.</source>
        <comment>328211</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Marca las notas editoriales con letras en lugar de números.</translation>
    </message>
    <message>
        <source>Prints all editorial notes at the end of the section instead of at the foot of their pages.</source>
        <comment>328212</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime todas las notas editoriales al final de la sección en lugar de al pie de sus páginas.</translation>
    </message>
    <message>
        <source>The space between the free text and the footnotes at the foot of a page, in millimetres (0 to 30).</source>
        <comment>328185</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>El espacio entre el texto libre y las notas al pie al pie de una página, en milímetros (de 0 a 30).</translation>
    </message>
    <message>
        <source>Chooses the tablature font and its size.</source>
        <comment>360452</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Elige la fuente de la tablatura y su tamaño.</translation>
    </message>
    <message>
        <source>Chooses the font of the sections&apos; titles.</source>
        <comment>360454</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Elige la fuente de los títulos de las secciones.</translation>
    </message>
    <message>
        <source>Chooses the font of the sections&apos; subtitles.</source>
        <comment>360450</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Elige la fuente de los subtítulos de las secciones.</translation>
    </message>
    <message>
        <source>Chooses the font of the third heading line, the editorial notes, the page numbers and the footnote.</source>
        <comment>360458</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Elige la fuente de la tercera línea del encabezado, las notas editoriales, los números de página y la nota al pie.</translation>
    </message>
    <message>
        <source>Chooses the font of the lyrics.</source>
        <comment>360459</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Elige la fuente de la letra.</translation>
    </message>
    <message>
        <source>Chooses the font of the bar numbers.</source>
        <comment>360453</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Elige la fuente de los números de compás.</translation>
    </message>
    <message>
        <source>Chooses the font of the staff names.</source>
        <comment>360456</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Elige la fuente de los nombres de los pentagramas.</translation>
    </message>
    <message>
        <source>The size of the staff-notation font, in points (6 to 16); it stays within 6 points of the tablature size.</source>
        <comment>328275</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>El tamaño de la fuente de la notación en pentagrama, en puntos (de 6 a 16); no se aleja más de 6 puntos del tamaño de la tablatura.</translation>
    </message>
    <message>
        <source>Prints the staff notation in bold.</source>
        <comment>328786</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime la notación en pentagrama en negrita.</translation>
    </message>
    <message>
        <source>The sections that print. Select some and press -&gt; to leave them out.</source>
        <comment>327976</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Las secciones que se imprimen. Seleccione algunas y pulse -&gt; para excluirlas.</translation>
    </message>
    <message>
        <source>The sections that do not print. Select some and press &lt;- to print them again.</source>
        <comment>327977</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Las secciones que no se imprimen. Seleccione algunas y pulse &lt;- para volver a imprimirlas.</translation>
    </message>
    <message>
        <source>Leaves the selected sections out of printing; one section always stays printed.</source>
        <comment>327978</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Excluye de la impresión las secciones seleccionadas; siempre queda al menos una sección impresa.</translation>
    </message>
    <message>
        <source>Prints the selected sections again.</source>
        <comment>327979</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Vuelve a imprimir las secciones seleccionadas.</translation>
    </message>
    <message>
        <source>The notation size keeps within 6 points of the tablature size (%1 points): enter an integer between %2 and %3.</source>
        <comment>38743</comment>
        <extracomment>The Fonts page of the Page &amp; Layout Options: %1 is the tablature size, %2 and %3 the notation sizes allowed beside it</extracomment>
        <translation>El tamaño de la notación se mantiene a menos de 6 puntos del de la tablatura (%1 puntos): introduzca un número entero entre %2 y %3.</translation>
    </message>
</context>
<context>
    <name>StringTable/platform</name>
    <message>
        <source>Enter an integer.</source>
        <comment>61712</comment>
        <translation>Introduzca un número entero.</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <comment>61713</comment>
        <translation>Introduzca un número.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <comment>61714</comment>
        <translation>Introduzca un número entero entre %1 y %2.</translation>
    </message>
    <message>
        <source>Enter a number between %1 and %2.</source>
        <comment>61715</comment>
        <translation>Introduzca un número entre %1 y %2.</translation>
    </message>
    <message>
        <source>Enter an integer between 0 and 255.</source>
        <comment>61718</comment>
        <translation type="vanished">Introduzca un número entero entre 0 y 255.</translation>
    </message>
    <message>
        <source>Enter a positive integer.</source>
        <comment>61719</comment>
        <translation>Introduzca un número entero positivo.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <comment>61900</comment>
        <translation>Formato de archivo inesperado.</translation>
    </message>
    <message>
        <source>Tried to write to an archive opened for loading.</source>
        <comment>61901</comment>
        <translation>Se intentó escribir en un archivo abierto para lectura.</translation>
    </message>
    <message>
        <source>Unexpected end of file while reading the document.</source>
        <comment>61902</comment>
        <translation>Fin de archivo inesperado al leer el documento.</translation>
    </message>
    <message>
        <source>Tried to read from an archive opened for storing.</source>
        <comment>61903</comment>
        <translation>Se intentó leer de un archivo abierto para escritura.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <comment>61904</comment>
        <translation>Formato de archivo inesperado.</translation>
    </message>
    <message>
        <source>Unexpected object in the file.</source>
        <comment>61905</comment>
        <translation>Objeto inesperado en el archivo.</translation>
    </message>
    <message>
        <source>Unsupported version of an object in the file.</source>
        <comment>61906</comment>
        <translation>Versión no admitida de un objeto del archivo.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <comment>61920</comment>
        <translation>Error inesperado al acceder a %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <comment>61921</comment>
        <translation>No se encontró %1.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <comment>61922</comment>
        <translation>%1 contiene una ruta no válida.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <comment>61923</comment>
        <translation>No se pudo abrir %1 porque hay demasiados archivos abiertos.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <comment>61924</comment>
        <translation>Se denegó el acceso a %1.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <comment>61925</comment>
        <translation>Se asoció un identificador de archivo no válido con %1.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <comment>61926</comment>
        <translation>No se pudo crear %1 porque el directorio está lleno.</translation>
    </message>
    <message>
        <source>An error occurred while seeking in %1.</source>
        <comment>61927</comment>
        <translation>Error al buscar una posición en %1.</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <comment>61928</comment>
        <translation>Error de E/S del hardware al acceder a %1.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <comment>61929</comment>
        <translation>Infracción de uso compartido al acceder a %1.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <comment>61930</comment>
        <translation>Infracción de bloqueo al acceder a %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <comment>61931</comment>
        <translation>Disco lleno al acceder a %1.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <comment>61932</comment>
        <translation>Se intentó acceder a %1 más allá de su final.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <comment>61940</comment>
        <translation>Memoria insuficiente.</translation>
    </message>
    <message>
        <source>An invalid argument was encountered.</source>
        <comment>61941</comment>
        <translation>Se encontró un argumento no válido.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <comment>61942</comment>
        <translation>Error inesperado.</translation>
    </message>
    <message>
        <source>The file %1 would exceed the largest file size allowed.</source>
        <comment>61933</comment>
        <translation>El archivo %1 superaría el tamaño de archivo máximo permitido.</translation>
    </message>
    <message>
        <source>The file was made by a newer version of Velmaro, which this version cannot read.</source>
        <comment>61907</comment>
        <translation>El archivo fue creado por una versión más reciente de Velmaro; esta versión no puede leerlo.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <comment>61934</comment>
        <translation>%1 es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>%1 belongs to another user: its owner could not be kept, so the file was not replaced.</source>
        <comment>61935</comment>
        <translation>%1 pertenece a otro usuario: no se pudo conservar su propietario, así que el archivo no se reemplazó.</translation>
    </message>
</context>
<context>
    <name>StringTable/preview</name>
    <message>
        <source>Options</source>
        <comment>37701</comment>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <comment>61505</comment>
        <translation>&amp;Una página</translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <comment>61506</comment>
        <translation>&amp;Dos páginas</translation>
    </message>
    <message>
        <source>Page %1</source>
        <comment>61507</comment>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Pages %1-%2</source>
        <comment>61508</comment>
        <translation>Páginas %1-%2</translation>
    </message>
</context>
<context>
    <name>StringTable/printing</name>
    <message>
        <source>Could not start print job.</source>
        <comment>61702</comment>
        <translation>No se pudo iniciar el trabajo de impresión.</translation>
    </message>
    <message>
        <source>Page %1 could not be printed. The print job was stopped.</source>
        <comment>38140</comment>
        <translation>No se pudo imprimir la página %1. Se detuvo el trabajo de impresión.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; does not exist. Nothing was printed.</source>
        <comment>38141</comment>
        <translation>La impresora «%1» no existe. No se imprimió nada.</translation>
    </message>
    <message>
        <source>on %1</source>
        <comment>38142</comment>
        <translation>en %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <comment>38143</comment>
        <translation>a %1</translation>
    </message>
</context>
<context>
    <name>StringTable/section</name>
    <message>
        <source>Some courses are not associated
with a note in measure %d
Please change instrument choice</source>
        <comment>37679</comment>
        <translation>Algunos órdenes no tienen nota asociada
en el compás %d
Cambie la elección del instrumento</translation>
    </message>
    <message>
        <source>Instrument Tuning</source>
        <comment>37680</comment>
        <translation>Afinación del instrumento</translation>
    </message>
    <message>
        <source>Some of the transposed notes in measure %d are no longer
associated with a course of the current instrument.
They will not be written to the transposed staff</source>
        <comment>37681</comment>
        <translation>Algunas de las notas transportadas del compás %d ya no
corresponden a un orden del instrumento actual.
No se escribirán en el pentagrama transportado</translation>
    </message>
    <message>
        <source>Cannot split measure in staff %d, layer %d
because there is only one note</source>
        <comment>37735</comment>
        <translation>No se puede dividir el compás en el pentagrama %d, voz %d
porque solo hay una nota</translation>
    </message>
    <message>
        <source>The instrument tuning sheet is not available.</source>
        <comment>61820</comment>
        <translation>La hoja de afinación del instrumento no está disponible.</translation>
    </message>
    <message>
        <source>Some notes in measure %d would leave the staff when transposed.
The staff is not transposed.</source>
        <comment>61821</comment>
        <translation>Algunas notas del compás %d saldrían del pentagrama al transportarlas.
El pentagrama no se transporta.</translation>
    </message>
</context>
<context>
    <name>StringTable/sectionoptions</name>
    <message>
        <source>Tablature &amp; Notation Styles</source>
        <comment>37694</comment>
        <translation>Estilos de tablatura &amp; notación</translation>
    </message>
    <message>
        <source>German Tablature</source>
        <comment>37702</comment>
        <translation>Tablatura alemana</translation>
    </message>
    <message>
        <source>Section Options</source>
        <comment>37703</comment>
        <translation>Opciones de la sección</translation>
    </message>
    <message>
        <source>Rearrange</source>
        <comment>37704</comment>
        <translation>Reorganizar</translation>
    </message>
    <message>
        <source>The title of the section, as it prints above its first system. Bold, italic, underline, colour and alignment are kept; the font is chosen on the Fonts page.</source>
        <comment>327881</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>El título de la sección, tal como se imprime sobre su primer sistema. Se conservan negrita, cursiva, subrayado, color y alineación; la fuente se elige en la página Fuentes.</translation>
    </message>
    <message>
        <source>The composer&apos;s name or a third heading line, printed under the subtitle.</source>
        <comment>327882</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>El nombre del compositor o una tercera línea de encabezado, impresa bajo el subtítulo.</translation>
    </message>
    <message>
        <source>Writes French tablature letters in the spaces between the lines instead of on them.</source>
        <comment>327883</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Escribe las letras de la tablatura francesa en los espacios entre las líneas en lugar de sobre ellas.</translation>
    </message>
    <message>
        <source>The subtitle of the section, printed under its title.</source>
        <comment>327948</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>El subtítulo de la sección, impreso bajo su título.</translation>
    </message>
    <message>
        <source>Added to the bar numbers: bar 1 prints as 1 plus this number.</source>
        <comment>327953</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Se suma a los números de compás: el compás 1 se imprime como 1 más este número.</translation>
    </message>
    <message>
        <source>Numbers every bar whose number is a multiple of this one (0 to 255); 0 numbers none.</source>
        <comment>327954</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Numera cada compás cuyo número es múltiplo de este (de 0 a 255); con 0 no se numera ninguno.</translation>
    </message>
    <message>
        <source>Prints the titles of every section at the left margin.</source>
        <comment>327955</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime los títulos de todas las secciones en el margen izquierdo.</translation>
    </message>
    <message>
        <source>Prints the titles of every section centred between the margins.</source>
        <comment>327956</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime los títulos de todas las secciones centrados entre los márgenes.</translation>
    </message>
    <message>
        <source>Stretches the bars of every system to the right margin.</source>
        <comment>327974</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Estira los compases de cada sistema hasta el margen derecho.</translation>
    </message>
    <message>
        <source>Begins the section at the top of a new page.</source>
        <comment>327980</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Empieza la sección al principio de una página nueva.</translation>
    </message>
    <message>
        <source>Prints no page number on the page where the section begins.</source>
        <comment>327981</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>No imprime número de página en la página donde empieza la sección.</translation>
    </message>
    <message>
        <source>Spaces the notes in proportion to their values.</source>
        <comment>328004</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Espacia las notas en proporción a sus valores.</translation>
    </message>
    <message>
        <source>The number of lines of the tablature staff.</source>
        <comment>328005</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>El número de líneas del pentagrama de tablatura.</translation>
    </message>
    <message>
        <source>Prints fermatas over the rhythm signs instead of over the letters.</source>
        <comment>328006</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime los calderones sobre los signos rítmicos en lugar de sobre las letras.</translation>
    </message>
    <message>
        <source>Draws the tablature rhythm signs with the stems of the tablature font.</source>
        <comment>328036</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Dibuja los signos rítmicos de la tablatura con las plicas de la fuente de tablatura.</translation>
    </message>
    <message>
        <source>Chooses the staff whose values the page shows.</source>
        <comment>328039</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Elige el pentagrama cuyos valores muestra la página.</translation>
    </message>
    <message>
        <source>Moves the first system of the section in from the left margin, in centimetres (0 to 5).</source>
        <comment>328040</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Desplaza el primer sistema de la sección desde el margen izquierdo, en centímetros (de 0 a 5).</translation>
    </message>
    <message>
        <source>Breaks the bar lines between the staves of a system.</source>
        <comment>328043</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Corta las barras de compás entre los pentagramas de un sistema.</translation>
    </message>
    <message>
        <source>Ends each line of staff notation with a direct, which shows the first note of the next line.</source>
        <comment>328044</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Termina cada línea de notación en pentagrama con un custos, que muestra la primera nota de la línea siguiente.</translation>
    </message>
    <message>
        <source>The smallest space between two signs, in hundredths of a millimetre (10 to 1200).</source>
        <comment>328057</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>El espacio mínimo entre dos signos, en centésimas de milímetro (de 10 a 1200).</translation>
    </message>
    <message>
        <source>Draws the slurs of this staff thicker.</source>
        <comment>328100</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Dibuja más gruesos los ligados de este pentagrama.</translation>
    </message>
    <message>
        <source>Chooses the layer whose stems the page shows.</source>
        <comment>328102</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Elige la voz cuyas plicas muestra la página.</translation>
    </message>
    <message>
        <source>The space of the double whole note against the smallest step (1 to 2).</source>
        <comment>328103</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>El espacio de la cuadrada respecto al paso más pequeño (de 1 a 2).</translation>
    </message>
    <message>
        <source>The space of the whole note against the smallest step (1 to 2).</source>
        <comment>328104</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>El espacio de la redonda respecto al paso más pequeño (de 1 a 2).</translation>
    </message>
    <message>
        <source>The space of the half note against the smallest step (1 to 2).</source>
        <comment>328105</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>El espacio de la blanca respecto al paso más pequeño (de 1 a 2).</translation>
    </message>
    <message>
        <source>The space of the quarter note against the smallest step (1 to 2).</source>
        <comment>328106</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>El espacio de la negra respecto al paso más pequeño (de 1 a 2).</translation>
    </message>
    <message>
        <source>The space of the eighth note against the smallest step (1 to 2).</source>
        <comment>328107</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>El espacio de la corchea respecto al paso más pequeño (de 1 a 2).</translation>
    </message>
    <message>
        <source>The space of the sixteenth note against the smallest step (1 to 2).</source>
        <comment>328108</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>El espacio de la semicorchea respecto al paso más pequeño (de 1 a 2).</translation>
    </message>
    <message>
        <source>The space of the thirty-second note against the smallest step (1 to 2).</source>
        <comment>328109</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>El espacio de la fusa respecto al paso más pequeño (de 1 a 2).</translation>
    </message>
    <message>
        <source>The space of the four-whole-note value against the smallest step (0 to 2); 0 packs every value.</source>
        <comment>328111</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>El espacio del valor de cuatro redondas respecto al paso más pequeño (de 0 a 2); con 0 se compactan todos los valores.</translation>
    </message>
    <message>
        <source>Fixes the stems only where another layer has notes at the same time.</source>
        <comment>328113</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Fija las plicas solo donde otra voz tiene notas al mismo tiempo.</translation>
    </message>
    <message>
        <source>Draws every stem of this layer downwards.</source>
        <comment>328114</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Dibuja hacia abajo todas las plicas de esta voz.</translation>
    </message>
    <message>
        <source>Draws every stem of this layer upwards.</source>
        <comment>328115</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Dibuja hacia arriba todas las plicas de esta voz.</translation>
    </message>
    <message>
        <source>Gives every note the same space.</source>
        <comment>328117</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Da a todas las notas el mismo espacio.</translation>
    </message>
    <message>
        <source>Spaces the notes as modern engraving does: longer values get a little more room.</source>
        <comment>328118</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Espacia las notas como el grabado moderno: los valores más largos reciben algo más de espacio.</translation>
    </message>
    <message>
        <source>The first bar that carries a number.</source>
        <comment>328125</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>El primer compás que lleva número.</translation>
    </message>
    <message>
        <source>Stretches the last bar of the section to the right margin.</source>
        <comment>328126</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Estira el último compás de la sección hasta el margen derecho.</translation>
    </message>
    <message>
        <source>Numbers the first bar of every system.</source>
        <comment>328127</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Numera el primer compás de cada sistema.</translation>
    </message>
    <message>
        <source>Prints the numbers on the first staff of every group of staves.</source>
        <comment>328128</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime los números en el primer pentagrama de cada grupo de pentagramas.</translation>
    </message>
    <message>
        <source>Prints every bar number in a box.</source>
        <comment>328129</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime cada número de compás dentro de un recuadro.</translation>
    </message>
    <message>
        <source>Prints the words of this staff above its notes.</source>
        <comment>328150</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime la letra de este pentagrama sobre sus notas.</translation>
    </message>
    <message>
        <source>The height of the lines of first and second endings (1 to 20).</source>
        <comment>328154</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>La altura de las líneas de primera y segunda casilla (de 1 a 20).</translation>
    </message>
    <message>
        <source>Places this many bars on every system (0 to 32); 0 lets the systems take as many as fit.</source>
        <comment>328186</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Coloca este número de compases en cada sistema (de 0 a 32); con 0 los sistemas llevan tantos como quepan.</translation>
    </message>
    <message>
        <source>Chooses the form of German tablature.</source>
        <comment>328188</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Elige la forma de la tablatura alemana.</translation>
    </message>
    <message>
        <source>Chooses how the tablature is written: Italian, French, Spanish or guitar, Neapolitan, or German.</source>
        <comment>328189</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Elige cómo se escribe la tablatura: italiana, francesa, española o de guitarra, napolitana o alemana.</translation>
    </message>
    <message>
        <source>Makes this staff a continuo staff with figures under its bass.</source>
        <comment>328191</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Convierte este pentagrama en un pentagrama de continuo con cifras bajo su bajo.</translation>
    </message>
    <message>
        <source>Prints the tempo markings of the bars.</source>
        <comment>328223</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime las indicaciones de tempo de los compases.</translation>
    </message>
    <message>
        <source>Chooses the shape of the tablature rhythm signs: flags or notes.</source>
        <comment>328271</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Elige la forma de los signos rítmicos de la tablatura: banderas o notas.</translation>
    </message>
    <message>
        <source>Chooses the note heads of staff notation: lozenges or ovals.</source>
        <comment>328272</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Elige las cabezas de nota de la notación en pentagrama: rombos u óvalos.</translation>
    </message>
    <message>
        <source>Deletes the displacements of the notes in the chords of the section when the options are applied.</source>
        <comment>328278</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Borra los desplazamientos de las notas en los acordes de la sección al aplicar las opciones.</translation>
    </message>
    <message>
        <source>Chooses whether a rhythm sign with one flag stands for a quarter note or for a half note.</source>
        <comment>328682</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Elige si un signo rítmico con una bandera vale una negra o una blanca.</translation>
    </message>
    <message>
        <source>Applies the values of this page to every section of the document.</source>
        <comment>328714</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Aplica los valores de esta página a todas las secciones del documento.</translation>
    </message>
    <message>
        <source>The space between this staff and the next one, in centimetres (0 to 10).</source>
        <comment>328717</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>El espacio entre este pentagrama y el siguiente, en centímetros (de 0 a 10).</translation>
    </message>
    <message>
        <source>The thickness of slurs and forks (0 to 4).</source>
        <comment>328759</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>El grosor de ligados y horquillas (de 0 a 4).</translation>
    </message>
    <message>
        <source>Lists no entry for this section in the table of contents.</source>
        <comment>328767</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>No incluye ninguna entrada de esta sección en el índice.</translation>
    </message>
    <message>
        <source>Enter a number between 1 and 2, or 0 as the factor of 4 to pack the notes.</source>
        <comment>38740</comment>
        <extracomment>A scaling factor of the Note Spacing page typed below 1 while the notes are not packed</extracomment>
        <translation>Introduzca un número entre 1 y 2, o 0 como factor de 4 para compactar las notas.</translation>
    </message>
</context>
<context>
    <name>StringTable/tabdrawing</name>
    <message>
        <source>Position higher than 12th fret
cannot be converted in Neapolitan tablature at measure #%d</source>
        <comment>37643</comment>
        <translation type="vanished">Las posiciones por encima del traste 12
no se pueden convertir a tablatura napolitana en el compás n.º %d</translation>
    </message>
    <message>
        <source>Position higher than 12th fret
cannot be converted in German tablature at measure #%d</source>
        <comment>37644</comment>
        <translation type="vanished">Las posiciones por encima del traste 12
no se pueden convertir a tablatura alemana en el compás n.º %d</translation>
    </message>
    <message>
        <source>Stopped basses lower than 8th course
cannot be converted in Italian tablature at measure #%d</source>
        <comment>37645</comment>
        <translation type="vanished">Los bajos pisados por debajo del 8.º orden
no se pueden convertir a tablatura italiana en el compás n.º %d</translation>
    </message>
    <message>
        <source>Basses lower than 14th course cannot be converted
in French tablature at measure #%d</source>
        <comment>37646</comment>
        <translation type="vanished">Los bajos por debajo del 14.º orden no se pueden convertir
a tablatura francesa en el compás n.º %d</translation>
    </message>
    <message>
        <source>Bass courses below the 6th course
cannot be shown in Neapolitan tablature at measure #%d</source>
        <comment>61810</comment>
        <translation type="vanished">Los órdenes graves por debajo del 6.º orden
no se pueden mostrar en tablatura napolitana en el compás n.º %d</translation>
    </message>
    <message>
        <source>Bass courses below the 6th course
cannot be shown in German tablature at measure #%d</source>
        <comment>61811</comment>
        <translation type="vanished">Los órdenes graves por debajo del 6.º orden
no se pueden mostrar en tablatura alemana en el compás n.º %d</translation>
    </message>
    <message>
        <source>Bass courses below the 6th course
cannot be shown in Neapolitan tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>61810</comment>
        <translation>Los órdenes graves por debajo del 6.º orden
no se pueden mostrar en tablatura napolitana en el compás n.º %1
Compases con notas omitidas: %2</translation>
    </message>
    <message>
        <source>Bass courses below the 6th course
cannot be shown in German tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>61811</comment>
        <translation>Los órdenes graves por debajo del 6.º orden
no se pueden mostrar en tablatura alemana en el compás n.º %1
Compases con notas omitidas: %2</translation>
    </message>
    <message>
        <source>Position higher than 12th fret
cannot be converted in Neapolitan tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>37643</comment>
        <translation>Las posiciones por encima del traste 12
no se pueden convertir a tablatura napolitana en el compás n.º %1
Compases con notas omitidas: %2</translation>
    </message>
    <message>
        <source>Position higher than 12th fret
cannot be converted in German tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>37644</comment>
        <translation>Las posiciones por encima del traste 12
no se pueden convertir a tablatura alemana en el compás n.º %1
Compases con notas omitidas: %2</translation>
    </message>
    <message>
        <source>Stopped basses lower than 8th course
cannot be converted in Italian tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>37645</comment>
        <translation>Los bajos pisados por debajo del 8.º orden
no se pueden convertir a tablatura italiana en el compás n.º %1
Compases con notas omitidas: %2</translation>
    </message>
    <message>
        <source>Basses lower than 14th course cannot be converted
in French tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>37646</comment>
        <translation>Los bajos por debajo del 14.º orden no se pueden convertir
a tablatura francesa en el compás n.º %1
Compases con notas omitidas: %2</translation>
    </message>
    <message>
        <source>Stopped basses lower than 8th course
cannot be converted in Spanish tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>61812</comment>
        <translation>Los bajos pisados por debajo del 8.º orden
no se pueden convertir a tablatura española en el compás n.º %1
Compases con notas omitidas: %2</translation>
    </message>
    <message>
        <source>A second bass struck with another
cannot be shown in Italian tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>61813</comment>
        <translation>Un segundo bajo tocado junto con otro
no se puede mostrar en tablatura italiana en el compás n.º %1
Compases con notas omitidas: %2</translation>
    </message>
    <message>
        <source>A second bass struck with another
cannot be shown in Spanish tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>61814</comment>
        <translation>Un segundo bajo tocado junto con otro
no se puede mostrar en tablatura española en el compás n.º %1
Compases con notas omitidas: %2</translation>
    </message>
    <message>
        <source>Bass courses below the 6th course
cannot be shown on French staves of five or four lines at measure #%1
Measures with notes left out: %2</source>
        <comment>61815</comment>
        <translation>Los órdenes graves por debajo del 6.º orden
no se pueden mostrar en un pentagrama francés de cinco o cuatro líneas en el compás n.º %1
Compases con notas omitidas: %2</translation>
    </message>
    <message>
        <source>Bass courses below the 6th course
cannot be shown on Italian staves of five or four lines at measure #%1
Measures with notes left out: %2</source>
        <comment>61816</comment>
        <translation>Los órdenes graves por debajo del 6.º orden
no se pueden mostrar en un pentagrama italiano de cinco o cuatro líneas en el compás n.º %1
Compases con notas omitidas: %2</translation>
    </message>
    <message>
        <source>Notes on the 6th course
cannot be shown on Italian staves of four lines at measure #%1
Measures with notes left out: %2</source>
        <comment>61817</comment>
        <translation>Las notas del 6.º orden
no se pueden mostrar en un pentagrama italiano de cuatro líneas en el compás n.º %1
Compases con notas omitidas: %2</translation>
    </message>
</context>
<context>
    <name>StringTable/texteditor</name>
    <message>
        <source>This is not a valid number.</source>
        <comment>37686</comment>
        <translation>Este no es un número válido.</translation>
    </message>
    <message>
        <source>The number must be between 1 and 1638.</source>
        <comment>37687</comment>
        <translation>El número debe estar entre 1 y 1638.</translation>
    </message>
    <message>
        <source> - Preface</source>
        <comment>37695</comment>
        <translation> - Prefacio</translation>
    </message>
    <message>
        <source> - Postscript</source>
        <comment>37696</comment>
        <translation> - Epílogo</translation>
    </message>
    <message>
        <source> - Table of Contents</source>
        <comment>37697</comment>
        <translation> - Índice</translation>
    </message>
    <message>
        <source> - Text at beginning</source>
        <comment>37698</comment>
        <translation> - Texto al comienzo</translation>
    </message>
    <message>
        <source> - Text at end</source>
        <comment>37699</comment>
        <translation> - Texto al final</translation>
    </message>
    <message>
        <source> - Cover page</source>
        <comment>37700</comment>
        <translation> - Portada</translation>
    </message>
    <message>
        <source>Rich Text (RTF)
text with font and paragraph formatting</source>
        <comment>61590</comment>
        <translation>Texto enriquecido (RTF)
texto con formato de fuente y de párrafo</translation>
    </message>
    <message>
        <source>Unformatted Text
text without any formatting</source>
        <comment>61591</comment>
        <translation>Texto sin formato
texto sin ningún formato</translation>
    </message>
    <message>
        <source>Command failed.</source>
        <comment>61705</comment>
        <translation>Error en el comando.</translation>
    </message>
    <message>
        <source>Failed to create object.</source>
        <comment>61839</comment>
        <translation>No se pudo crear el objeto.</translation>
    </message>
    <message>
        <source>Picture
the picture, embedded in the text</source>
        <comment>38320</comment>
        <translation>Imagen
la imagen, incrustada en el texto</translation>
    </message>
    <message>
        <source>Change the current selection font
Change Font</source>
        <comment>165</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Cambiar la fuente de la selección actual
Cambiar fuente</translation>
    </message>
    <message>
        <source>Change the current selection font size
Font Size</source>
        <comment>166</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Cambiar el tamaño de fuente de la selección actual
Tamaño de fuente</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <comment>32780</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Deshacer la última acción
Deshacer</translation>
    </message>
    <message>
        <source>Set the current selection to bold
Bold</source>
        <comment>32799</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Poner en negrita la selección actual
Negrita</translation>
    </message>
    <message>
        <source>Set the current selection to italic
Italic</source>
        <comment>32905</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Poner en cursiva la selección actual
Cursiva</translation>
    </message>
    <message>
        <source>Underline the selection with a simple line
Simple underline</source>
        <comment>33011</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Subrayar la selección con una línea simple
Subrayado simple</translation>
    </message>
    <message>
        <source>Underline the selection with a dotted line
Dotted underline</source>
        <comment>33012</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Subrayar la selección con una línea de puntos
Subrayado de puntos</translation>
    </message>
    <message>
        <source>Underline the selection with a dashed line
Dashed underline</source>
        <comment>33013</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Subrayar la selección con una línea de guiones
Subrayado de guiones</translation>
    </message>
    <message>
        <source>Underline the selection with a dash-dot line
Dash-dot underline</source>
        <comment>33014</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Subrayar la selección con una línea de guion y punto
Subrayado de guion y punto</translation>
    </message>
    <message>
        <source>Underline the selection with a dash-dot-dot line
Dash-dot-dot underline</source>
        <comment>33015</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Subrayar la selección con una línea de guion, punto y punto
Subrayado de guion, punto y punto</translation>
    </message>
    <message>
        <source>Underline the selection with a wave line
Wave underline</source>
        <comment>33016</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Subrayar la selección con una línea ondulada
Subrayado ondulado</translation>
    </message>
    <message>
        <source>Underline the selection with a thick line
Thick underline</source>
        <comment>33017</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Subrayar la selección con una línea gruesa
Subrayado grueso</translation>
    </message>
    <message>
        <source>The current selection as superscript
Superscript</source>
        <comment>33036</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Poner la selección actual como superíndice
Superíndice</translation>
    </message>
    <message>
        <source>The current selection as subscript
Subscript</source>
        <comment>33037</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Poner la selección actual como subíndice
Subíndice</translation>
    </message>
    <message>
        <source>Change the current selection character color
Character color</source>
        <comment>32906</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Cambiar el color de los caracteres de la selección actual
Color de los caracteres</translation>
    </message>
    <message>
        <source>Change the current selection background color
Background color</source>
        <comment>33043</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Cambiar el color de fondo de la selección actual
Color de fondo</translation>
    </message>
    <message>
        <source>Align paragraph to left margin
Left align</source>
        <comment>32909</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Alinear el párrafo al margen izquierdo
Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align paragraph to right margin
Right align</source>
        <comment>32911</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Alinear el párrafo al margen derecho
Alinear a la derecha</translation>
    </message>
    <message>
        <source>Center the current paragraph in the page
Center paragraph</source>
        <comment>32910</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Centrar el párrafo actual en la página
Centrar párrafo</translation>
    </message>
    <message>
        <source>Full justify paragraph
Justify</source>
        <comment>32912</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Justificar el párrafo
Justificar</translation>
    </message>
    <message>
        <source>Single line spacing
Single line spacing</source>
        <comment>33039</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Interlineado sencillo
Interlineado sencillo</translation>
    </message>
    <message>
        <source>One and half line spacing
1.5 line spacing</source>
        <comment>33040</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Interlineado de 1,5 líneas
Interlineado 1,5</translation>
    </message>
    <message>
        <source>Double line spacing
Double line spacing</source>
        <comment>33041</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Interlineado doble
Interlineado doble</translation>
    </message>
    <message>
        <source>Marks every paragraph with a dot
Dotted list</source>
        <comment>33020</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Marca cada párrafo con un punto
Lista con viñetas</translation>
    </message>
    <message>
        <source>Marks every paragraph with a progressive number
Numbered list</source>
        <comment>33021</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Marca cada párrafo con un número correlativo
Lista numerada</translation>
    </message>
    <message>
        <source>Marks every paragraph with a progressive lowercase letter
Alphabetic list</source>
        <comment>33022</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Marca cada párrafo con una letra minúscula correlativa
Lista alfabética</translation>
    </message>
    <message>
        <source>Marks every paragraph with a progressive uppercase letter
Alphabetic list</source>
        <comment>33023</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Marca cada párrafo con una letra mayúscula correlativa
Lista alfabética</translation>
    </message>
    <message>
        <source>Marks every paragraph with a progressive lowercase numeral
Numeral list</source>
        <comment>33024</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Marca cada párrafo con un número romano en minúscula correlativo
Lista con números romanos</translation>
    </message>
    <message>
        <source>Marks every paragraph with a progressive uppercase numeral
Numeral list</source>
        <comment>33025</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Marca cada párrafo con un número romano en mayúscula correlativo
Lista con números romanos</translation>
    </message>
    <message>
        <source>Number, letters and numerals have right parenthesis
Right parenthesis</source>
        <comment>33027</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Números, letras y números romanos llevan paréntesis de cierre
Paréntesis de cierre</translation>
    </message>
    <message>
        <source>Number, letters and numerals are enclosed in parenthesis
Enclose in parenthesis</source>
        <comment>33028</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Números, letras y números romanos van entre paréntesis
Entre paréntesis</translation>
    </message>
    <message>
        <source>Number, letters and numerals have a dot to the right
Right dots</source>
        <comment>33029</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Números, letras y números romanos llevan un punto a la derecha
Punto a la derecha</translation>
    </message>
    <message>
        <source>Number, letters and numerals have no parenthesis nor dots
Plain numeral</source>
        <comment>33030</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Números, letras y números romanos sin paréntesis ni puntos
Número simple</translation>
    </message>
    <message>
        <source>No numbers or letter
No numbers</source>
        <comment>33031</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Sin números ni letras
Sin números</translation>
    </message>
    <message>
        <source>Paste from the clipboard and embed objects
Special Paste</source>
        <comment>32829</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Pegar desde el portapapeles e incrustar objetos
Pegado especial</translation>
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
        <translation>pulg.</translation>
    </message>
    <message>
        <source>inch</source>
        <comment>171</comment>
        <extracomment>The ruler&apos;s units</extracomment>
        <translation>pulgada</translation>
    </message>
    <message>
        <source>inches</source>
        <comment>172</comment>
        <extracomment>The ruler&apos;s units</extracomment>
        <translation>pulgadas</translation>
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
        <translation>pc</translation>
    </message>
    <message>
        <source>Adds an empty chapter after the one shown and shows it.</source>
        <comment>328745</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Añade un capítulo vacío tras el que se muestra y lo muestra.</translation>
    </message>
    <message>
        <source>Deletes the chapter shown, its text and its pictures; the next chapter is shown.</source>
        <comment>328748</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Elimina el capítulo mostrado, su texto y sus imágenes; se muestra el capítulo siguiente.</translation>
    </message>
    <message>
        <source>Shows the chapter before this one, keeping what you wrote here.</source>
        <comment>328746</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Muestra el capítulo anterior a este, conservando lo que ha escrito aquí.</translation>
    </message>
    <message>
        <source>Shows the chapter after this one, keeping what you wrote here.</source>
        <comment>328747</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Muestra el capítulo posterior a este, conservando lo que ha escrito aquí.</translation>
    </message>
    <message>
        <source>Prints a table of contents with the header written above; when cleared there is none, and the header is left empty.</source>
        <comment>328686</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime un índice con el encabezado escrito arriba; si se desmarca no hay índice y el encabezado queda vacío.</translation>
    </message>
    <message>
        <source>The size of the entries of the table of contents, in points (8 to 22).</source>
        <comment>328692</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>El tamaño de las entradas del índice, en puntos (de 8 a 22).</translation>
    </message>
    <message>
        <source>Leaves a blank page after the table of contents.</source>
        <comment>328712</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Deja una página en blanco tras el índice.</translation>
    </message>
    <message>
        <source>Joins each entry to its page number with a dotted line.</source>
        <comment>328715</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Une cada entrada con su número de página mediante una línea de puntos.</translation>
    </message>
    <message>
        <source>Joins each entry to its page number with a solid line.</source>
        <comment>328716</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Une cada entrada con su número de página mediante una línea continua.</translation>
    </message>
    <message>
        <source>Numbers the entries of the table of contents.</source>
        <comment>328697</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Numera las entradas del índice.</translation>
    </message>
    <message>
        <source>Prints the table of contents in two columns.</source>
        <comment>328690</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime el índice en dos columnas.</translation>
    </message>
    <message>
        <source>Lists each section&apos;s subtitle under its title.</source>
        <comment>328689</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Incluye el subtítulo de cada sección bajo su título.</translation>
    </message>
    <message>
        <source>Prints the table of contents at the end of the document instead of after the preface.</source>
        <comment>328696</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime el índice al final del documento en lugar de tras el prefacio.</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s contents in a form chosen from a list
Paste Special</source>
        <comment>57639</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Pegar el contenido del portapapeles en un formato elegido de una lista
Pegado especial</translation>
    </message>
    <message>
        <source>Insert a picture from a file into the text
Insert Object</source>
        <comment>57856</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Insertar en el texto una imagen desde un archivo
Insertar objeto</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; is not installed.</source>
        <comment>38321</comment>
        <translation>La fuente «%1» no está instalada.</translation>
    </message>
    <message>
        <source>The linked file %1 cannot be found. The picture stays as it was last read from it.</source>
        <comment>38322</comment>
        <translation>No se encuentra el archivo vinculado %1. La imagen se queda como se leyó de él la última vez.</translation>
    </message>
    <message>
        <source>The picture cannot be opened for editing.</source>
        <comment>38323</comment>
        <translation>No se puede abrir la imagen para editarla.</translation>
    </message>
    <message>
        <source>SVG Drawing
the drawing, embedded in the text as a picture</source>
        <comment>38324</comment>
        <translation>Dibujo SVG
el dibujo, incrustado en el texto como imagen</translation>
    </message>
    <message>
        <source>PDF Document
the document&apos;s first page, embedded in the text as a picture</source>
        <comment>38325</comment>
        <translation>Documento PDF
la primera página del documento, incrustada en el texto como imagen</translation>
    </message>
</context>
<context>
    <name>StringTable/tunings</name>
    <message>
        <source>Renaissance 6 courses</source>
        <comment>37711</comment>
        <translation>Renacentista de 6 órdenes</translation>
    </message>
    <message>
        <source>Renaissance 7 courses</source>
        <comment>37712</comment>
        <translation>Renacentista de 7 órdenes</translation>
    </message>
    <message>
        <source>Renaissance 8 courses</source>
        <comment>37713</comment>
        <translation>Renacentista de 8 órdenes</translation>
    </message>
    <message>
        <source>Archlute</source>
        <comment>37715</comment>
        <translation>Archilaúd</translation>
    </message>
    <message>
        <source>Baroque guitar</source>
        <comment>37718</comment>
        <translation>Guitarra barroca</translation>
    </message>
    <message>
        <source>Classical guitar</source>
        <comment>37719</comment>
        <translation>Guitarra clásica</translation>
    </message>
    <message>
        <source>Custom tuning</source>
        <comment>37720</comment>
        <translation>Afinación personalizada</translation>
    </message>
    <message>
        <source>Renaissance guitar (temple viejo)</source>
        <comment>37726</comment>
        <translation>Guitarra renacentista (temple viejo)</translation>
    </message>
    <message>
        <source>Renaissance guitar (temple nuevo)</source>
        <comment>37727</comment>
        <translation>Guitarra renacentista (temple nuevo)</translation>
    </message>
    <message>
        <source>Cittern 4c (Italian tuning)</source>
        <comment>37728</comment>
        <translation>Cistro de 4 órdenes (afinación italiana)</translation>
    </message>
    <message>
        <source>Cittern 4c (French tuning)</source>
        <comment>37729</comment>
        <translation>Cistro de 4 órdenes (afinación francesa)</translation>
    </message>
    <message>
        <source>Cittern 6c (Dorastino)</source>
        <comment>37730</comment>
        <translation>Cistro de 6 órdenes (Dorastino)</translation>
    </message>
    <message>
        <source>Cittern 6c (Talmer)</source>
        <comment>37731</comment>
        <translation>Cistro de 6 órdenes (Talmer)</translation>
    </message>
    <message>
        <source>Cittern 6c (Hostov)</source>
        <comment>37732</comment>
        <translation>Cistro de 6 órdenes (Hostov)</translation>
    </message>
    <message>
        <source>Cittern 6c (Quilbertus)</source>
        <comment>37733</comment>
        <translation>Cistro de 6 órdenes (Quilbertus)</translation>
    </message>
    <message>
        <source>The first course of the renaissance lute or chitarrone chosen: the whole tuning moves with it.</source>
        <comment>327996</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>El primer orden del laúd renacentista o del chitarrone elegido: toda la afinación se mueve con él.</translation>
    </message>
    <message>
        <source>The tunings to choose from: the built-in ones, your own (in italics) and the staff&apos;s custom tuning.</source>
        <comment>328743</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Las afinaciones para elegir: las integradas, las suyas (en cursiva) y la afinación personalizada del pentagrama.</translation>
    </message>
    <message>
        <source>Writes the staff&apos;s tuning course by course, and can keep it under a name among your own tunings.</source>
        <comment>327995</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Escribe la afinación del pentagrama orden por orden y puede guardarla con un nombre entre sus afinaciones.</translation>
    </message>
    <message>
        <source>Re-fits the staff&apos;s notes to the new tuning so that they sound as before.</source>
        <comment>328239</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Reajusta las notas del pentagrama a la nueva afinación para que suenen como antes.</translation>
    </message>
    <message>
        <source>Moves the staff&apos;s notes with the first course, so that the tablature keeps its shapes.</source>
        <comment>328240</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Mueve las notas del pentagrama con el primer orden, para que la tablatura conserve sus formas.</translation>
    </message>
    <message>
        <source>Tick when course 1 has an octave string.</source>
        <comment>328254</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Márquelo si el orden 1 tiene una cuerda en octava.</translation>
    </message>
    <message>
        <source>Tick when course 2 has an octave string.</source>
        <comment>328255</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Márquelo si el orden 2 tiene una cuerda en octava.</translation>
    </message>
    <message>
        <source>Tick when course 3 has an octave string.</source>
        <comment>328256</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Márquelo si el orden 3 tiene una cuerda en octava.</translation>
    </message>
    <message>
        <source>Tick when course 4 has an octave string.</source>
        <comment>328257</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Márquelo si el orden 4 tiene una cuerda en octava.</translation>
    </message>
    <message>
        <source>Tick when course 5 has an octave string.</source>
        <comment>328258</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Márquelo si el orden 5 tiene una cuerda en octava.</translation>
    </message>
    <message>
        <source>Tick when course 6 has an octave string.</source>
        <comment>328259</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Márquelo si el orden 6 tiene una cuerda en octava.</translation>
    </message>
    <message>
        <source>Tick when course 7 has an octave string.</source>
        <comment>328260</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Márquelo si el orden 7 tiene una cuerda en octava.</translation>
    </message>
    <message>
        <source>Tick when course 8 has an octave string.</source>
        <comment>328261</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Márquelo si el orden 8 tiene una cuerda en octava.</translation>
    </message>
    <message>
        <source>Tick when course 9 has an octave string.</source>
        <comment>328262</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Márquelo si el orden 9 tiene una cuerda en octava.</translation>
    </message>
    <message>
        <source>Tick when course 10 has an octave string.</source>
        <comment>328263</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Márquelo si el orden 10 tiene una cuerda en octava.</translation>
    </message>
    <message>
        <source>Tick when course 11 has an octave string.</source>
        <comment>328264</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Márquelo si el orden 11 tiene una cuerda en octava.</translation>
    </message>
    <message>
        <source>Tick when course 12 has an octave string.</source>
        <comment>328265</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Márquelo si el orden 12 tiene una cuerda en octava.</translation>
    </message>
    <message>
        <source>Tick when course 13 has an octave string.</source>
        <comment>328266</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Márquelo si el orden 13 tiene una cuerda en octava.</translation>
    </message>
    <message>
        <source>Tick when course 14 has an octave string.</source>
        <comment>328267</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Márquelo si el orden 14 tiene una cuerda en octava.</translation>
    </message>
    <message>
        <source>Tick when course 15 has an octave string.</source>
        <comment>328268</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Márquelo si el orden 15 tiene una cuerda en octava.</translation>
    </message>
    <message>
        <source>Tick when course 16 has an octave string.</source>
        <comment>328269</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Márquelo si el orden 16 tiene una cuerda en octava.</translation>
    </message>
    <message>
        <source>The pitch of course 1: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328162</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>La altura del orden 1: un nombre de nota (C, C#, D ... B) y su octava, de 0 a 9 o : para 10, como G5; vacío si el instrumento no tiene ese orden.</translation>
    </message>
    <message>
        <source>The pitch of course 2: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328163</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>La altura del orden 2: un nombre de nota (C, C#, D ... B) y su octava, de 0 a 9 o : para 10, como G5; vacío si el instrumento no tiene ese orden.</translation>
    </message>
    <message>
        <source>The pitch of course 3: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328164</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>La altura del orden 3: un nombre de nota (C, C#, D ... B) y su octava, de 0 a 9 o : para 10, como G5; vacío si el instrumento no tiene ese orden.</translation>
    </message>
    <message>
        <source>The pitch of course 4: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328165</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>La altura del orden 4: un nombre de nota (C, C#, D ... B) y su octava, de 0 a 9 o : para 10, como G5; vacío si el instrumento no tiene ese orden.</translation>
    </message>
    <message>
        <source>The pitch of course 5: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328166</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>La altura del orden 5: un nombre de nota (C, C#, D ... B) y su octava, de 0 a 9 o : para 10, como G5; vacío si el instrumento no tiene ese orden.</translation>
    </message>
    <message>
        <source>The pitch of course 6: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328167</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>La altura del orden 6: un nombre de nota (C, C#, D ... B) y su octava, de 0 a 9 o : para 10, como G5; vacío si el instrumento no tiene ese orden.</translation>
    </message>
    <message>
        <source>The pitch of course 7: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328168</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>La altura del orden 7: un nombre de nota (C, C#, D ... B) y su octava, de 0 a 9 o : para 10, como G5; vacío si el instrumento no tiene ese orden.</translation>
    </message>
    <message>
        <source>The pitch of course 8: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328169</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>La altura del orden 8: un nombre de nota (C, C#, D ... B) y su octava, de 0 a 9 o : para 10, como G5; vacío si el instrumento no tiene ese orden.</translation>
    </message>
    <message>
        <source>The pitch of course 9: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328170</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>La altura del orden 9: un nombre de nota (C, C#, D ... B) y su octava, de 0 a 9 o : para 10, como G5; vacío si el instrumento no tiene ese orden.</translation>
    </message>
    <message>
        <source>The pitch of course 10: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328171</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>La altura del orden 10: un nombre de nota (C, C#, D ... B) y su octava, de 0 a 9 o : para 10, como G5; vacío si el instrumento no tiene ese orden.</translation>
    </message>
    <message>
        <source>The pitch of course 11: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328172</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>La altura del orden 11: un nombre de nota (C, C#, D ... B) y su octava, de 0 a 9 o : para 10, como G5; vacío si el instrumento no tiene ese orden.</translation>
    </message>
    <message>
        <source>The pitch of course 12: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328173</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>La altura del orden 12: un nombre de nota (C, C#, D ... B) y su octava, de 0 a 9 o : para 10, como G5; vacío si el instrumento no tiene ese orden.</translation>
    </message>
    <message>
        <source>The pitch of course 13: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328174</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>La altura del orden 13: un nombre de nota (C, C#, D ... B) y su octava, de 0 a 9 o : para 10, como G5; vacío si el instrumento no tiene ese orden.</translation>
    </message>
    <message>
        <source>The pitch of course 14: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328175</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>La altura del orden 14: un nombre de nota (C, C#, D ... B) y su octava, de 0 a 9 o : para 10, como G5; vacío si el instrumento no tiene ese orden.</translation>
    </message>
    <message>
        <source>The pitch of course 15: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328176</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>La altura del orden 15: un nombre de nota (C, C#, D ... B) y su octava, de 0 a 9 o : para 10, como G5; vacío si el instrumento no tiene ese orden.</translation>
    </message>
    <message>
        <source>The pitch of course 16: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328177</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>La altura del orden 16: un nombre de nota (C, C#, D ... B) y su octava, de 0 a 9 o : para 10, como G5; vacío si el instrumento no tiene ese orden.</translation>
    </message>
    <message>
        <source>Keeps the tuning among your own under the name given, in place of one of the same name, and closes the dialog.</source>
        <comment>360461</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Guarda la afinación entre las suyas con el nombre indicado, en lugar de una del mismo nombre, y cierra el cuadro de diálogo.</translation>
    </message>
</context>
<context>
    <name>StringTable/view</name>
    <message>
        <source>Section %d</source>
        <comment>37663</comment>
        <translation>Sección %d</translation>
    </message>
    <message>
        <source>Layer %d</source>
        <comment>37664</comment>
        <translation>Voz %d</translation>
    </message>
    <message>
        <source>Staff %d</source>
        <comment>37665</comment>
        <translation>Pentagrama %d</translation>
    </message>
    <message>
        <source>Staff %d, Layer %d</source>
        <comment>37666</comment>
        <translation>Pentagrama %d, voz %d</translation>
    </message>
    <message>
        <source>Untitled</source>
        <comment>37688</comment>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Measure Attributes</source>
        <comment>37689</comment>
        <translation>Atributos del compás</translation>
    </message>
    <message>
        <source>Note Attributes</source>
        <comment>37690</comment>
        <translation>Atributos de la nota</translation>
    </message>
    <message>
        <source>Insufficient memory for undo.
Continue?</source>
        <comment>1024</comment>
        <translation>Memoria insuficiente para deshacer.
¿Continuar?</translation>
    </message>
    <message>
        <source>short</source>
        <comment>37641</comment>
        <translation>corto</translation>
    </message>
    <message>
        <source>long</source>
        <comment>37642</comment>
        <translation>largo</translation>
    </message>
    <message>
        <source>No rhythmic symbols for the first
chord of tablature staff #%d
Fix as soon as possible</source>
        <comment>37662</comment>
        <translation>No hay signos rítmicos en el primer
acorde del pentagrama de tablatura n.º %d
Corríjalo lo antes posible</translation>
    </message>
    <message>
        <source>Measure length mismatch at:
  measure %d
  staff %d

Measure is too %s
Stop the check?</source>
        <comment>37668</comment>
        <translation>Duración de compás no coincidente en:
  compás %d
  pentagrama %d

El compás es demasiado %s
¿Detener la comprobación?</translation>
    </message>
    <message>
        <source>Measure length mismatch at:
  measure %d
  staff %d
  layer %d

Measure is too %s
Stop the check?</source>
        <comment>37669</comment>
        <translation>Duración de compás no coincidente en:
  compás %d
  pentagrama %d
  voz %d

El compás es demasiado %s
¿Detener la comprobación?</translation>
    </message>
    <message>
        <source>Measure length doesn&apos;t match meter at:   
  measure %d
  staff %d

Measure is too %s
Stop the check?</source>
        <comment>37670</comment>
        <translation>La duración del compás no corresponde al signo de compás en:   
  compás %d
  pentagrama %d

El compás es demasiado %s
¿Detener la comprobación?</translation>
    </message>
    <message>
        <source>Measure length doesn&apos;t match meter at:   
  measure %d
  staff %d
  layer %d

Measure is too %s
Stop the check?</source>
        <comment>37671</comment>
        <translation>La duración del compás no corresponde al signo de compás en:   
  compás %d
  pentagrama %d
  voz %d

El compás es demasiado %s
¿Detener la comprobación?</translation>
    </message>
    <message>
        <source>No problems found!</source>
        <comment>37672</comment>
        <translation>¡No se encontraron problemas!</translation>
    </message>
    <message>
        <source>Measure length mismatch at:
  staff %d

Measure is too %s</source>
        <comment>37722</comment>
        <translation>Duración de compás no coincidente en:
  pentagrama %d

El compás es demasiado %s</translation>
    </message>
    <message>
        <source>Measure length mismatch at:
  staff %d
  layer %d

Measure is too %s</source>
        <comment>37723</comment>
        <translation>Duración de compás no coincidente en:
  pentagrama %d
  voz %d

El compás es demasiado %s</translation>
    </message>
    <message>
        <source>Measure length doesn&apos;t match meter at:
  staff %d

Measure is too %s</source>
        <comment>37724</comment>
        <translation>La duración del compás no corresponde al signo de compás en:
  pentagrama %d

El compás es demasiado %s</translation>
    </message>
    <message>
        <source>Measure length doesn&apos;t match meter at:
  staff %d
  layer %d

Measure is too %s</source>
        <comment>37725</comment>
        <translation>La duración del compás no corresponde al signo de compás en:
  pentagrama %d
  voz %d

El compás es demasiado %s</translation>
    </message>
    <message>
        <source>Can not embed this file</source>
        <comment>37673</comment>
        <translation>No se puede incrustar este archivo</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.
%2</source>
        <comment>38160</comment>
        <translation>No se pudo guardar la imagen como %1.
%2</translation>
    </message>
    <message>
        <source>Can not halve note values anymore</source>
        <comment>37660</comment>
        <translation>Ya no se pueden reducir más a la mitad los valores de las notas</translation>
    </message>
    <message>
        <source>Can not double note values anymore</source>
        <comment>37661</comment>
        <translation>Ya no se pueden duplicar más los valores de las notas</translation>
    </message>
    <message>
        <source>Not enough staves from the current staff down
It is impossible to paste</source>
        <comment>37656</comment>
        <translation>No hay suficientes pentagramas desde el actual hacia abajo
No es posible pegar</translation>
    </message>
    <message>
        <source>Staff types don&apos;t match that
of the selection in memory
It is impossible to paste</source>
        <comment>37657</comment>
        <translation>Los tipos de pentagrama no coinciden con los
de la selección en memoria
No es posible pegar</translation>
    </message>
    <message>
        <source>Different layers structure in staff %d from
that of the selection in memory
It is impossible to paste</source>
        <comment>37658</comment>
        <translation>La estructura de voces del pentagrama %d difiere de
la de la selección en memoria
No es posible pegar</translation>
    </message>
    <message>
        <source>The existing key structure does not match
that of the selection in memory
It is impossible to paste</source>
        <comment>37659</comment>
        <translation>La estructura de armaduras existente no coincide con
la de la selección en memoria
No es posible pegar</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <comment>61475</comment>
        <translation>Memoria insuficiente.</translation>
    </message>
    <message>
        <source>Insufficient memory to perform operation.</source>
        <comment>61706</comment>
        <translation>Memoria insuficiente para realizar la operación.</translation>
    </message>
</context>
<context>
    <name>TextEditorDialogs</name>
    <message>
        <source>Insert Object</source>
        <translation>Insertar objeto</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>&amp;Link to the file</source>
        <translation>&amp;Vincular al archivo</translation>
    </message>
    <message>
        <source>The picture follows the file whenever the file changes.</source>
        <translation>La imagen sigue al archivo cada vez que este cambia.</translation>
    </message>
    <message>
        <source>&amp;Display as icon</source>
        <translation>&amp;Mostrar como icono</translation>
    </message>
    <message>
        <source>&amp;Page of a PDF document:</source>
        <translation>&amp;Página de un documento PDF:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Archivo:</translation>
    </message>
    <message>
        <source>Paste Special</source>
        <translation>Pegado especial</translation>
    </message>
    <message>
        <source>Object Properties</source>
        <translation>Propiedades del objeto</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>&amp;Escala:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Vínculo</translation>
    </message>
    <message>
        <source>Change Source</source>
        <translation>Cambiar origen</translation>
    </message>
    <message>
        <source>&amp;Update Now</source>
        <translation>&amp;Actualizar ahora</translation>
    </message>
    <message>
        <source>&amp;Change Source...</source>
        <translation>&amp;Cambiar origen...</translation>
    </message>
    <message>
        <source>&amp;Break Link</source>
        <translation>&amp;Romper vínculo</translation>
    </message>
    <message>
        <source>Pictures and PDF documents</source>
        <translation>Imágenes y documentos PDF</translation>
    </message>
</context>
</TS>
