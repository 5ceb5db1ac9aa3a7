<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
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
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Ca&amp;talog...</source>
        <translation>Ca&amp;tálogo...</translation>
    </message>
    <message>
        <source>E&amp;xtract Parts...</source>
        <translation>E&amp;xtraer partes...</translation>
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
        <translation>&amp;Rehacer</translation>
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
        <source>Copy to C&amp;lipboard</source>
        <translation>Copiar al &amp;portapapeles</translation>
    </message>
    <message>
        <source>Set Se&amp;lection...</source>
        <translation>Establecer se&amp;lección...</translation>
    </message>
    <message>
        <source>Insert &amp;File...</source>
        <translation>Insertar &amp;archivo...</translation>
    </message>
    <message>
        <source>S&amp;ections</source>
        <translation>S&amp;ecciones</translation>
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
        <translation>Texto al &amp;comienzo de la sección...</translation>
    </message>
    <message>
        <source>Text at &amp;End of Section...</source>
        <translation>Texto al &amp;final de la sección...</translation>
    </message>
    <message>
        <source>St&amp;aves</source>
        <translation>&amp;Pentagramas</translation>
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
        <translation>&amp;Compases</translation>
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
        <translation>&amp;Unir al compás izquierdo</translation>
    </message>
    <message>
        <source>&amp;Split Measure</source>
        <translation>&amp;Dividir compás</translation>
    </message>
    <message>
        <source>Re&amp;beam Notes</source>
        <translation>Re&amp;calcular barras</translation>
    </message>
    <message>
        <source>A&amp;uto Rebeam</source>
        <translation>Barras a&amp;utomáticas</translation>
    </message>
    <message>
        <source>&amp;Fill Rhythmic Values</source>
        <translation>&amp;Completar valores rítmicos</translation>
    </message>
    <message>
        <source>Clea&amp;n Rhythmic Values</source>
        <translation>&amp;Limpiar valores rítmicos</translation>
    </message>
    <message>
        <source>Rhythmic Sign &amp;on Main Beat</source>
        <translation>Signo rítmico en el tiempo &amp;fuerte</translation>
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
        <source>Notation One Octave &amp;Higher</source>
        <translation>Notación una octava más &amp;alta</translation>
    </message>
    <message>
        <source>Notation One Octave &amp;Lower</source>
        <translation>Notación una octava más &amp;baja</translation>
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
        <source>&amp;ToolBars</source>
        <translation>&amp;Barras de herramientas</translation>
    </message>
    <message>
        <source>&amp;Main Toolbar</source>
        <translation>Barra &amp;principal</translation>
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
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>&amp;Measure Attributes Box</source>
        <translation>Atributos de &amp;compás</translation>
    </message>
    <message>
        <source>&amp;Note Attributes Box</source>
        <translation>Atributos de &amp;nota</translation>
    </message>
    <message>
        <source>&amp;Previous Section</source>
        <translation>Sección &amp;anterior</translation>
    </message>
    <message>
        <source>Ne&amp;xt Section</source>
        <translation>Sección &amp;siguiente</translation>
    </message>
    <message>
        <source>Go To S&amp;ection...</source>
        <translation>Ir a la s&amp;ección...</translation>
    </message>
    <message>
        <source>&amp;Go To Measure...</source>
        <translation>&amp;Ir al compás...</translation>
    </message>
    <message>
        <source>Next S&amp;taff</source>
        <translation>Pentagrama si&amp;guiente</translation>
    </message>
    <message>
        <source>Previous St&amp;aff</source>
        <translation>Pentagrama ant&amp;erior</translation>
    </message>
    <message>
        <source>Next &amp;Layer</source>
        <translation>Voz sigu&amp;iente</translation>
    </message>
    <message>
        <source>Previous La&amp;yer</source>
        <translation>Voz ante&amp;rior</translation>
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
        <source>Continuos &amp;Repeat</source>
        <translation>&amp;Repetición continua</translation>
    </message>
    <message>
        <source>Play &amp;Repeat Signs</source>
        <translation>Tocar las &amp;repeticiones</translation>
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
        <translation>Símbolos de tablatura &amp;alternativos...</translation>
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
        <translation>Modo de e&amp;dición de página</translation>
    </message>
    <message>
        <source>Full Page &amp;View</source>
        <translation>&amp;Página completa</translation>
    </message>
    <message>
        <source>Full &amp;Width View</source>
        <translation>&amp;Ancho completo</translation>
    </message>
    <message>
        <source>Paper &amp;Background</source>
        <translation>&amp;Fondo de papel</translation>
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
        <translation>Ay&amp;uda</translation>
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
        <translation>Comando</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
</context>
</TS>
