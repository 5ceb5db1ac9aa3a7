<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ApplicationDialogs</name>
    <message>
        <source>Windows Bitmap (*.bmp)|*.bmp|Windows or OS/2 DIB (*.dib)|*.dib|Windows Enhanced Metafile (*.emf)|*.emf|CompuServe Graphic Interchange (*.gif)|*.gif|Windows Icon (*.ico)|*.ico|JPEG Format (*.jpg)|*.jpg|Windows Metafile (*.wmf)|*.wmf|All Files (*.*)|*.*||</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG Pictures (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BarEntriesPage</name>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished">&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BeatUnits</name>
    <message>
        <source>Whole Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dotted Half Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dotted Quarter Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarter Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dotted Eight Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dotted Sixteen Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sixteen Note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Velmaro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.%2
Build %3 - Revision %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (C) the Velmaro developers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAltLetters</name>
    <message>
        <source>Alternative letters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAnnotationText</name>
    <message>
        <source>Section annotations</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBarAttrPage1</name>
    <message>
        <source>Repeat opening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat closing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First ending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second ending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bar lines with dots between</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing flourish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dashed bar line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short bar line above the staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden bar line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double bar line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final bar line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thick and thin bar lines at the start of the staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar # offset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBarAttrPage2</name>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C with a dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle with a dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C followed by 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C with a stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C with a dot and a stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle with a stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle with a dot and a stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C with a stroke followed by 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numeric meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the meter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBarAttrPage3</name>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Attach to current chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X pos (1/10 mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y pos (1/10 mm)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBarAttrPage4</name>
    <message>
        <source>Cb Maj / Ab Min (7b)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gb Maj / Eb Min (6b)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Db Maj / Bb Min (5b)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ab Maj / F Min (4b)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eb Maj / C Min (3b)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bb Maj / G Min (2b)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F Maj / D Min (1b)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C Maj / A Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G Maj / E Min (1#)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D Maj / B Min (2#)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Maj / F# Min (3#)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E Maj / C# Min (4#)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B Maj / G# Min (5#)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F# Maj / D# Min (6#)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C# Maj / A# Min (7#)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;ajor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;inor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soprano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mezzo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tenor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bariton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treble 8va</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treble 1st line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New key to all staves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes &amp;transposed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes &amp;rewritten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes &amp;unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clef</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBarAttrPage5</name>
    <message>
        <source>X pos (1/10 mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y pos (1/10 mm)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBarAttribDialog</name>
    <message>
        <source>Endings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key / Clef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCatalog</name>
    <message>
        <source>Updating the catalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solo pieces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ensemble pieces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmaro catalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files in the catalog:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCustTempo</name>
    <message>
        <source>Meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a meter to verify the measure length.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogBarSel</name>
    <message>
        <source>Bar Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Bar #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Bar #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Staff #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Staff #</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogColours</name>
    <message>
        <source>Colours Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmed Symbol Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden Note Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogCustomTuning</name>
    <message>
        <source>1st course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4th course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5th course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6th course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7th course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8th course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9th course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10th course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11th course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12th course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13th course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14th course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15th course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16th course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished">&amp;Guardar</translation>
    </message>
    <message>
        <source>Custom Tuning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuning name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogGoBar</name>
    <message>
        <source>Go to Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure #</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogGoSection</name>
    <message>
        <source>Go to Section</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogGroupStaff</name>
    <message>
        <source>&amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First staff in the group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last staff in the group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogLanguages</name>
    <message>
        <source>Languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available languages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogMIDITempo</name>
    <message>
        <source>MIDI Tempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New MIDI Tempo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogMIDITracks</name>
    <message>
        <source>MIDI Import Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tablature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Polyphonic transcription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import &amp;Lyrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max two layers per staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import in a grand staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track or channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination Staff #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantize to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore pauses shorter than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track n. %1 - void</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track n. %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogSectionSelector</name>
    <message>
        <source>Section Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sections available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sections to be copied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogSteps</name>
    <message>
        <source>Transpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half steps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogSwapSections</name>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reorder Sections</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFormatBar</name>
    <message>
        <source>Text Color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document&apos;s Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Special...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Object...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMIDIDeviceDialog</name>
    <message>
        <source>MIDI Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI Mapper</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMIDIOptPage1</name>
    <message>
        <source>&amp;Animate Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The staff whose MIDI settings are shown. Staves on one channel share its program, bank and pan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MIDI channel the staff plays on, 1 to 16; 0 leaves the staff silent. Staves on one channel share its program, bank and pan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The General MIDI instrument that plays the staff&apos;s channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound bank of the instrument, for synthesizers with more sounds than General MIDI.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semitones added to every note of the staff when it is played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the staff&apos;s channel sounds, from the left to the right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How loud every note is played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tempo of the section&apos;s first measure, 10 to 350 beats a minute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note value of one beat of the tempo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While the music plays, a highlight follows it from measure to measure and the pages turn; without it the section stays free for editing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays the octave strings of the courses along with their fundamental notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI Patch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI Bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play Course Octaves</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMyPageSetupDialog</name>
    <message>
        <source>P&amp;ortrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&amp;andscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch lateral &amp;margin on even pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom (%1 x %2 mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margins (millimeters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMyPrintingDialog</name>
    <message>
        <source>Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on the</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMyVSListBox</name>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage1</name>
    <message>
        <source>Ornaments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage10</name>
    <message>
        <source>Continuo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ciphers in the middle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage2</name>
    <message>
        <source>Fingering</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage3</name>
    <message>
        <source>Marks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage4</name>
    <message>
        <source>Slurs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage5</name>
    <message>
        <source>Signs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage7</name>
    <message>
        <source>Slurs / Forks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage8</name>
    <message>
        <source>Guitar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage9</name>
    <message>
        <source>Fingering</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COptsPage1</name>
    <message>
        <source>Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start on new page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hide page number on title page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave this section out of the Table of Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># blank pages before section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># blank pages after section</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COptsPage2</name>
    <message>
        <source>Styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tablature &amp;custom stem style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tablature &amp;letters on spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Direct sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermata &amp;over rhythmic sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tempo markings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to all sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian Tablature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French Tablature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish or Guitar Tablature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neapolitan Tablature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brammelin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollweiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolmerk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tablature style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German tablature style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rhythmic equivalence</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COptsPage3</name>
    <message>
        <source>Note Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Proportional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pac&amp;ked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete chord displacements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to all sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scaling factors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum horizontal space between signs (1/100 mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of bars per system</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COptsPage4</name>
    <message>
        <source>Staves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fatter slurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Continuo staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Words over notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stems fixed &amp;up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stems fixed &amp;down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;pply if there are notes in the other layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Break bar lines between staves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right justify the &amp;last bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Right justified bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap to next staff (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First system indenting (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endings line height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slur and fork thickness</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COptsPage5</name>
    <message>
        <source>Bar Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number on first &amp;bar of every staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number on first &amp;staff of every group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enclose number in a box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to all sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar numbering base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar numbering offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First bar to be marked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COptsPage6</name>
    <message>
        <source>Instrument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Transcribe</source>
        <translation type="unfinished">&amp;Transcribir</translation>
    </message>
    <message>
        <source>Tra&amp;nspose &amp;&amp; transcribe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Custom Tuning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Tuning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First course</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPaperDialog</name>
    <message>
        <source>Paper Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cream paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rice paper</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPreface</name>
    <message>
        <source>&amp;New Chapter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOC Entry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPrintOptPage1</name>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systems &amp;equally spaced if less than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Systems vertically aligned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Break staves at last section bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print only even pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print only odd pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap between systems (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systems per page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% of page is blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% note spacing (global)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap between title &amp;&amp; staff (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap between title &amp;&amp; subtitle (1/10 mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap between staff &amp;&amp; lyrics (mm)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPrintOptPage3</name>
    <message>
        <source>&amp;Tablature Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;itle Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ubtitle Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notes font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lyrics font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bar # font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Staff name font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notation font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colored tablature</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPrintOptPage4</name>
    <message>
        <source>Print Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sections to be printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sections not to be printed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPrintOptPage5</name>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Footnote on &amp;1st page only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Footnote to l&amp;eft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Footnote to r&amp;ight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page number to &amp;left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page number &amp;centered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page number to &amp;right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page number on &amp;top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editorial notes marked with letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editorial notes all at the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Footnote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes&apos; font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page # string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First page number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page number font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap between free text &amp;&amp; footnotes (mm)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CShowText</name>
    <message>
        <source>Annotations</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CText</name>
    <message>
        <source>Add a &amp;blank page after the cover page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a &amp;page break after the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Special...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Object...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object P&amp;roperties...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CToc</name>
    <message>
        <source>Header of the Table of Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table entry font size (pt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Generate Table of Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include section &amp;subtitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table of Contents at &amp;end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Numbered entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print in &amp;two colums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a &amp;blank page after TOC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dotted leading lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;olid leading lines</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTranscriptionOpt</name>
    <message>
        <source>&amp;Polyphonic transcription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max &amp;two layers per staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import in a &amp;grand staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trascription Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVelmaroPreview</name>
    <message>
        <source>Section Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page &amp;&amp; Layout Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Selection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle One/Two Pages display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase magnification of preview page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease magnification of preview page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure Displacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable measure displacement mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recompute layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recompute the document layout following the default parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page &amp;Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the printing options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished">&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close Tab</source>
        <translation type="unfinished"></translation>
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
    <message>
        <source>Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A double click in the edit window runs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontChooser</name>
    <message>
        <source>Regular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Western</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central European</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sc&amp;ript:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
        <source>&amp;Go To Measure...</source>
        <translation>&amp;Ir al compás...</translation>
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
    <message>
        <source>Save Se&amp;lection as SVG...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Extract Parts...</source>
        <translation>E&amp;xtraer partes...</translation>
    </message>
    <message>
        <source>P&amp;rinter Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>&amp;Set Selection...</source>
        <translation>Establecer se&amp;lección...</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert File...</source>
        <translation>Insertar &amp;archivo...</translation>
    </message>
    <message>
        <source>Section Ann&amp;otations...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sta&amp;ves</source>
        <translation>&amp;Pentagramas</translation>
    </message>
    <message>
        <source>Me&amp;rge Staves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xplode Staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Lyrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Staff Picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Staff Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange with Layer #&amp;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange with Layer #&amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange with Layer #&amp;3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange with Layer #&amp;4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Rebeam</source>
        <translation>Barras automáticas</translation>
    </message>
    <message>
        <source>Replace Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Double Rhythmic Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Half Rhythmic Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notation One Octave Hi&amp;gher</source>
        <translation>Notación una octava más &amp;alta</translation>
    </message>
    <message>
        <source>Notation One Octave Lo&amp;wer</source>
        <translation>Notación una octava más &amp;baja</translation>
    </message>
    <message>
        <source>Colored Tablature Signs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verif&amp;y Measure Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Verify Measure Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Measure Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure Displacement Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Chord Displacements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go To Se&amp;ction...</source>
        <translation>Ir a la s&amp;ección...</translation>
    </message>
    <message>
        <source>Next Sta&amp;ff</source>
        <translation>Pentagrama si&amp;guiente</translation>
    </message>
    <message>
        <source>&amp;Highlight Active Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Hi&amp;dden Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All Sta&amp;ves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;ide Staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change Instrument...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Repeat Si&amp;gns</source>
        <translation>Tocar las &amp;repeticiones</translation>
    </message>
    <message>
        <source>Play Sections in &amp;Sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Printed Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Printed Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI Tempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Note to Next Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Note to Previous Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Note to Line Above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Note to Line Below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Note Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Note Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Staff Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Staff Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Notes Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Notes Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displace Chord Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displace Chord Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displace Chord Left in Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displace Chord Right in Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se&amp;lect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ections...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add New Section...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert New Section...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section A&amp;nnotations...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sta&amp;ves...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Explode Staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Lyrics on Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La&amp;yers...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange with Layer #1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange with Layer #2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange with Layer #3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange with Layer #4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bars...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert New Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Join To Left Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Split Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rebeam Notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MidiProgramNames</name>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Honky-Tonk Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano Rhodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chorused Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clavinet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carillon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hammond Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acousti Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Bass (fingered)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Bass (picked)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Strings 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Brass 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blown Bottle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 2 (sawtooth)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 3 (calliope)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 4 (chiff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 5 (charang)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 6 (voice)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 8 (bass + lead)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 3 (polysinth)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 7 (halo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 8 (sweep)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 2 (soundtrack)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 4 (atmosphere)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 5 (brightness)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shamisen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bagpipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModalDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteAttribButton</name>
    <message>
        <source>Sharp-like double cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagonal cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raised comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arc below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caret pointing up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caret pointing down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slash between two dots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double cross of diagonal strokes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short rising stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asterisk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical stroke with a short bar on its left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two dots one above the other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three dots in a triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four dots in a square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two dots side by side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit 2 drawn in dots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit 4 drawn in dots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit 5 drawn in dots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit 6 drawn in dots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the ornament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ornament to the other side of the letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short wavy line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mordent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wedge opening upwards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wedge opening downwards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tenuto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staccato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ppp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sfz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sffz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tremolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign to the other side of the note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left-hand finger 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left-hand finger 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left-hand finger 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left-hand finger 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right hand: stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right hand: one dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right hand: two dots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right hand: three dots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the fingering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left-hand finger 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left hand: small circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right hand: p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right hand: i</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right hand: m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right hand: a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slur above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slur below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triplet slur above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slanting line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the end of a span</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the curvature of a span</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left square bracket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right square bracket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove a span</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curved vertical bracket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight vertical line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triplet slur below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminuendo fork</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crescendo fork</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square bracket above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String 0 in a circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String 1 in a circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String 2 in a circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String 3 in a circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String 4 in a circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String 5 in a circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String 6 in a circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barré</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arpeggio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arpeggio with an arrow up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arpeggio with an arrow down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign of congruence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minus stroke</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionSheet</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Print Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Envelope Feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large Capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cassette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Section Options dialog is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Page &amp; Layout Options dialog is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Print Selection dialog is missing.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Velmaro

VELMARO 2.1 Files (*.qv2)
.qv2
Velmar2.1FileType
VELMARO 2.1 File Type</source>
        <comment>4</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Velmaro

VELMARO Templates (*.qvt)
.qvt
VelmarTemplFileType
VELMARO Template File Type</source>
        <comment>6</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Velmaro

TAB Files (*.tab)
.tab
TABFileType
TAB File Type</source>
        <comment>7</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Velmaro

MIDI Files (*.mid)
.mid
MIDIFileType
MIDI File Type</source>
        <comment>8</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VELMARO Lute Tablature Editor v</source>
        <comment>103</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set MIDI playback options
MIDI Options</source>
        <comment>32806</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halves the rhytmic values for the current staff</source>
        <comment>32815</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doubles the rhytmic values for the current staff</source>
        <comment>32816</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a tablature staff
Add Tablature Staff</source>
        <comment>32819</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete current staff
Delete Staff</source>
        <comment>32820</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select next staff
Next Staff</source>
        <comment>32821</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select previous staff
Previous Staff</source>
        <comment>32822</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current selection as an SVG picture
Save Selection as SVG</source>
        <comment>32824</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a mensural staff
Add Mensural Staff</source>
        <comment>32826</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the length of the measure against the meter and the corresponding measures of other staves
Verify Measure Lengths</source>
        <comment>32835</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide current staff</source>
        <comment>32837</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all hidden staves</source>
        <comment>32838</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a layer to the current staff
Add Layer</source>
        <comment>32839</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the current layer
Delete Layer</source>
        <comment>32840</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select previous layer</source>
        <comment>32841</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select next layer</source>
        <comment>32842</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evidentiate the active layer</source>
        <comment>32843</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculate the note beaming according to the meter
Rebeam Notes</source>
        <comment>32868</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam notes on the fly</source>
        <comment>32869</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View all hidden notes</source>
        <comment>32879</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace existent notes when pasting</source>
        <comment>32881</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays the repeat signs</source>
        <comment>32886</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put each layer of the current staff in a staff by its own</source>
        <comment>32887</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge more staves in a single multilayer staff</source>
        <comment>32888</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotations to the current section (will not print)
Section Annotations</source>
        <comment>32890</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the default MIDI playback device</source>
        <comment>32897</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start MIDI playback of the current section
Play</source>
        <comment>32957</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause MIDI playback of the current section
Pause</source>
        <comment>32959</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop MIDI playback of the current section
Stop</source>
        <comment>32961</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all custom notes displacements in the current section</source>
        <comment>32988</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle edit lyrics mode
Edit lyrics</source>
        <comment>32998</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a picture in front of the current staff</source>
        <comment>33000</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the picture in front of the current staff</source>
        <comment>33001</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #1</source>
        <comment>33044</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #2</source>
        <comment>33045</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #3</source>
        <comment>33046</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #4</source>
        <comment>33047</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle continuous MIDI playback repeat
Continuos Repeat</source>
        <comment>33118</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a dialog box with a catalog of Velmaro files</source>
        <comment>33139</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All VELMARO files (*.qv3, *.qv2, *.qvt, *.tab, *.mid)</source>
        <comment>37734</comment>
        <translation>Todos los archivos VELMARO (*.qv3, *.qv2, *.qvt, *.tab, *.mid)</translation>
    </message>
    <message>
        <source>Folders in catalog</source>
        <comment>37736</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <comment>37737</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitle</source>
        <comment>37738</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author</source>
        <comment>37739</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Footnote</source>
        <comment>37740</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <comment>37741</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified</source>
        <comment>37742</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotations</source>
        <comment>37743</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VELMARO - Lute Tablature Editor</source>
        <comment>57344</comment>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <comment>38102</comment>
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>StringTable/applyoptions</name>
    <message>
        <source>There are values too small in tablature
to perform the required rhythmic conversion.
All note values will be doubled</source>
        <comment>37653</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are values too large in tablature
to perform the required rhythmic conversion.
All note values will be halved</source>
        <comment>37654</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note values cannot be converted:
the section uses both the longest and the shortest sign.
The rhythmic relation stays as it was.</source>
        <comment>37655</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringTable/bar</name>
    <message>
        <source>Measures with triplet slurs must be edited manually</source>
        <comment>37647</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringTable/dialogs</name>
    <message>
        <source>Staff number not existant</source>
        <comment>37649</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot add group:
new group intersects an old one</source>
        <comment>37650</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dotted Whole Note;Whole Note;Dotted Half Note;Half Note;Dotted Quarter Note;Quarter Note;Dotted Eight Note;Eight Note;Dotted Sixteen Note;Sixteen Note</source>
        <comment>37721</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notes of measure %d would leave the range of written notes.
Nothing was changed.</source>
        <comment>37751</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringTable/document</name>
    <message>
        <source>Failed to open document.</source>
        <comment>61800</comment>
        <extracomment>Messages</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <comment>61801</comment>
        <extracomment>Messages</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import of MIDI files is not available yet.</source>
        <comment>61802</comment>
        <extracomment>Messages</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
%2</source>
        <comment>61803</comment>
        <extracomment>Messages</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files of this type cannot be opened.</source>
        <comment>61804</comment>
        <extracomment>Messages</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A document can hold at most %1 sections.</source>
        <comment>61805</comment>
        <extracomment>Messages</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A section can hold at most %1 measures.</source>
        <comment>61806</comment>
        <extracomment>Messages</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A measure can hold at most %1 columns.</source>
        <comment>61807</comment>
        <extracomment>Messages</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A section can hold at most %1 staves.</source>
        <comment>61808</comment>
        <extracomment>Messages</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section %1 holds more.</source>
        <comment>61809</comment>
        <extracomment>Messages</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringTable/midi</name>
    <message>
        <source>Unsupported MIDI file format</source>
        <comment>37674</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some courses are not associated
with a note in staff %d, measure %d
Please change instrument choice</source>
        <comment>37684</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The A pitch alteration is too big
Some notes are out of range at measure %d, chord %d</source>
        <comment>37685</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MIDI file is invalid</source>
        <comment>37706</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MIDI file counts time in SMPTE frames or has a time division of 0; it cannot be read.</source>
        <comment>37950</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Cannot find this file.
Verify that the correct path and file name are given.</source>
        <comment>37951</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1, it is read-only or opened by someone else.</source>
        <comment>37952</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination disk drive is full.</source>
        <comment>37953</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encountered an unexpected error while writing %1.</source>
        <comment>37954</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <comment>61697</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringTable/midi-import</name>
    <message>
        <source>The tracks of a format 1 file, or the channels of a format 0 file; &quot;void&quot; marks one without notes.</source>
        <comment>328246</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imports this track as tablature, with the instrument tuning chosen after this dialog.</source>
        <comment>328248</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imports this track as staff notation, its voices in layers.</source>
        <comment>328249</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imports this track; when cleared the track is left out.</source>
        <comment>328250</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shortest note value that note times are moved to.</source>
        <comment>328253</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pauses shorter than this note value are dropped: the note before them lasts until the next one.</source>
        <comment>328270</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drops the short pauses between notes.</source>
        <comment>328685</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves the times of the notes to the nearest multiple of the chosen note value.</source>
        <comment>328727</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts at most two voices on a staff: a third and fourth voice go to a second staff below it.</source>
        <comment>328732</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divides the notes between two staves at the split note, treble clef above and bass clef below.</source>
        <comment>328733</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The highest note of the lower staff of a grand staff: c is middle C.</source>
        <comment>328734</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps notes that sound together as separate voices; when cleared, each note ends where the next begins.</source>
        <comment>328735</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the lyrics of the track under its notes.</source>
        <comment>328740</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringTable/midi-output</name>
    <message>
        <source>Cannot create MIDI event stream</source>
        <comment>37682</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The built-in synthesizer finds no General MIDI SoundFont (%1).</source>
        <comment>37960</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The built-in synthesizer cannot load the SoundFont %1.
%2</source>
        <comment>37961</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The built-in synthesizer cannot be started.
%1</source>
        <comment>37962</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The built-in synthesizer has no audio output.
%1</source>
        <comment>37963</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MIDI output port %1 cannot be opened.
%2</source>
        <comment>37964</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MIDI output port %1 is no longer available.
%2</source>
        <comment>37965</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringTable/pageoptions</name>
    <message>
        <source>Fonts</source>
        <comment>37693</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page &amp; Layout Options</source>
        <comment>37705</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size must be between %1 and %2 points.</source>
        <comment>38300</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no font with that name.
Choose a font from the list of fonts.</source>
        <comment>38301</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 margin must be at least %2 mm.</source>
        <comment>38302</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The left and right margins leave no room on the paper.</source>
        <comment>38303</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The top and bottom margins leave no room on the paper.</source>
        <comment>38304</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left</source>
        <comment>38305</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right</source>
        <comment>38306</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>top</source>
        <comment>38307</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bottom</source>
        <comment>38308</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The space between two systems on a page, in centimetres (0 to 10).</source>
        <comment>328038</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The space between a section&apos;s heading and its first staff, in millimetres (0 to 50).</source>
        <comment>328153</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The space between a staff and the lyrics under it, in millimetres (0 to 10).</source>
        <comment>328087</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spacing of the notes in every section, in percent of the natural spacing (1 to 200).</source>
        <comment>328101</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Places the systems of every page at the same heights, so that facing pages line up.</source>
        <comment>328012</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends the staves of a section&apos;s last system at its last bar instead of running them to the right margin.</source>
        <comment>328037</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints this many systems on every page (0 to 16); 0 lets the pages take as many as fit.</source>
        <comment>328156</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A text printed at the foot of the pages.</source>
        <comment>327880</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size of the editorial notes, in points (6 to 18).</source>
        <comment>327966</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the footnote on the first page only.</source>
        <comment>327958</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the footnote at the left of the page; a page number on the left moves to the centre.</source>
        <comment>327961</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the footnote at the right of the page; a page number on the right moves to the centre.</source>
        <comment>327962</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How page numbers print: # stands for the number, as in -#-.</source>
        <comment>327959</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of the first page; 0 prints no page numbers and no table of contents.</source>
        <comment>327960</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size of the page numbers, in points (6 to 18).</source>
        <comment>327967</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the page number at the left; a footnote on the left moves to the right.</source>
        <comment>327963</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the page number in the middle of the page.</source>
        <comment>327964</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the page number at the right; a footnote on the right moves to the left.</source>
        <comment>327965</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the page number at the top of the page instead of the foot.</source>
        <comment>328276</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marks editorial notes with letters instead of numbers.</source>
        <comment>328211</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints all editorial notes at the end of the section instead of at the foot of their pages.</source>
        <comment>328212</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The space between the free text and the footnotes at the foot of a page, in millimetres (0 to 30).</source>
        <comment>328185</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses the tablature font and its size.</source>
        <comment>360452</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses the font of the sections&apos; titles.</source>
        <comment>360454</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses the font of the sections&apos; subtitles.</source>
        <comment>360450</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses the font of the third heading line, the editorial notes, the page numbers and the footnote.</source>
        <comment>360458</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses the font of the lyrics.</source>
        <comment>360459</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses the font of the bar numbers.</source>
        <comment>360453</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses the font of the staff names.</source>
        <comment>360456</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size of the staff-notation font, in points (6 to 16); it stays within 6 points of the tablature size.</source>
        <comment>328275</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the staff notation in bold.</source>
        <comment>328786</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sections that print. Select some and press -&gt; to leave them out.</source>
        <comment>327976</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sections that do not print. Select some and press &lt;- to print them again.</source>
        <comment>327977</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leaves the selected sections out of printing; one section always stays printed.</source>
        <comment>327978</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the selected sections again.</source>
        <comment>327979</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringTable/platform</name>
    <message>
        <source>Enter an integer.</source>
        <comment>61712</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <comment>61713</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <comment>61714</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a number between %1 and %2.</source>
        <comment>61715</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an integer between 0 and 255.</source>
        <comment>61718</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a positive integer.</source>
        <comment>61719</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <comment>61900</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tried to write to an archive opened for loading.</source>
        <comment>61901</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected end of file while reading the document.</source>
        <comment>61902</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tried to read from an archive opened for storing.</source>
        <comment>61903</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <comment>61904</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected object in the file.</source>
        <comment>61905</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported version of an object in the file.</source>
        <comment>61906</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <comment>61920</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <comment>61921</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <comment>61922</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <comment>61923</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <comment>61924</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <comment>61925</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <comment>61926</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while seeking in %1.</source>
        <comment>61927</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <comment>61928</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <comment>61929</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <comment>61930</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <comment>61931</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <comment>61932</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <comment>61940</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An invalid argument was encountered.</source>
        <comment>61941</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <comment>61942</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringTable/preview</name>
    <message>
        <source>Options</source>
        <comment>37701</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <comment>61505</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <comment>61506</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1</source>
        <comment>61507</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages %1-%2</source>
        <comment>61508</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringTable/printing</name>
    <message>
        <source>Could not start print job.</source>
        <comment>61702</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 could not be printed. The print job was stopped.</source>
        <comment>38140</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; does not exist. Nothing was printed.</source>
        <comment>38141</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on %1</source>
        <comment>38142</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to %1</source>
        <comment>38143</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringTable/section</name>
    <message>
        <source>Some courses are not associated
with a note in measure %d
Please change instrument choice</source>
        <comment>37679</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument Tuning</source>
        <comment>37680</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some of the transposed notes in measure %d are no longer
associated with a course of the current instrument.
They will will not be written to the transposed staff</source>
        <comment>37681</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot split measure in staff %d, layer %d
because there is only one note</source>
        <comment>37735</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The instrument tuning sheet is not available.</source>
        <comment>61820</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some notes in measure %d would leave the staff when transposed.
The staff is not transposed.</source>
        <comment>61821</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringTable/sectionoptions</name>
    <message>
        <source>Tablature &amp; Notation Styles</source>
        <comment>37694</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German Tablature</source>
        <comment>37702</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section Options</source>
        <comment>37703</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rearrange</source>
        <comment>37704</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The title of the section, as it prints above its first system. Bold, italic, underline, colour and alignment are kept; the font is chosen on the Fonts page.</source>
        <comment>327881</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The composer&apos;s name or a third heading line, printed under the subtitle.</source>
        <comment>327882</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes French tablature letters in the spaces between the lines instead of on them.</source>
        <comment>327883</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The subtitle of the section, printed under its title.</source>
        <comment>327948</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added to the bar numbers: bar 1 prints as 1 plus this number.</source>
        <comment>327953</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers every bar whose number is a multiple of this one (0 to 255); 0 numbers none.</source>
        <comment>327954</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the titles of every section at the left margin.</source>
        <comment>327955</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the titles of every section centred between the margins.</source>
        <comment>327956</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stretches the bars of every system to the right margin.</source>
        <comment>327974</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begins the section at the top of a new page.</source>
        <comment>327980</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints no page number on the page where the section begins.</source>
        <comment>327981</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spaces the notes in proportion to their values.</source>
        <comment>328004</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of lines of the tablature staff.</source>
        <comment>328005</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints fermatas over the rhythm signs instead of over the letters.</source>
        <comment>328006</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws the tablature rhythm signs with the stems of the tablature font.</source>
        <comment>328036</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses the staff whose values the page shows.</source>
        <comment>328039</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves the first system of the section in from the left margin, in centimetres (0 to 5).</source>
        <comment>328040</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breaks the bar lines between the staves of a system.</source>
        <comment>328043</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends each line of staff notation with a direct, which shows the first note of the next line.</source>
        <comment>328044</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The smallest space between two signs, in hundredths of a millimetre (10 to 1200).</source>
        <comment>328057</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws the slurs of this staff thicker.</source>
        <comment>328100</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses the layer whose stems the page shows.</source>
        <comment>328102</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The space of the double whole note against the smallest step (1 to 2).</source>
        <comment>328103</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The space of the whole note against the smallest step (1 to 2).</source>
        <comment>328104</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The space of the half note against the smallest step (1 to 2).</source>
        <comment>328105</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The space of the quarter note against the smallest step (1 to 2).</source>
        <comment>328106</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The space of the eighth note against the smallest step (1 to 2).</source>
        <comment>328107</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The space of the sixteenth note against the smallest step (1 to 2).</source>
        <comment>328108</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The space of the thirty-second note against the smallest step (1 to 2).</source>
        <comment>328109</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The space of the four-whole-note value against the smallest step (0 to 2); 0 packs every value.</source>
        <comment>328111</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixes the stems only where another layer has notes at the same time.</source>
        <comment>328113</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws every stem of this layer downwards.</source>
        <comment>328114</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws every stem of this layer upwards.</source>
        <comment>328115</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gives every note the same space.</source>
        <comment>328117</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spaces the notes as modern engraving does: longer values get a little more room.</source>
        <comment>328118</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first bar that carries a number.</source>
        <comment>328125</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stretches the last bar of the section to the right margin.</source>
        <comment>328126</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers the first bar of every system.</source>
        <comment>328127</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the numbers on the first staff of every group of staves.</source>
        <comment>328128</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints every bar number in a box.</source>
        <comment>328129</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the words of this staff above its notes.</source>
        <comment>328150</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The height of the lines of first and second endings (1 to 20).</source>
        <comment>328154</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Places this many bars on every system (0 to 32); 0 lets the systems take as many as fit.</source>
        <comment>328186</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses the form of German tablature.</source>
        <comment>328188</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses how the tablature is written: Italian, French, Spanish or guitar, Neapolitan, or German.</source>
        <comment>328189</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes this staff a continuo staff with figures under its bass.</source>
        <comment>328191</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the tempo markings of the bars.</source>
        <comment>328223</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses the shape of the tablature rhythm signs: flags or notes.</source>
        <comment>328271</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses the note heads of staff notation: lozenges or ovals.</source>
        <comment>328272</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes the displacements of the notes in the chords of the section when the options are applied.</source>
        <comment>328278</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses whether a rhythm sign with one flag stands for a quarter note or for a half note.</source>
        <comment>328682</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applies the values of this page to every section of the document.</source>
        <comment>328714</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The space between this staff and the next one, in centimetres (0 to 10).</source>
        <comment>328717</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The thickness of slurs and forks (0 to 4).</source>
        <comment>328759</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists no entry for this section in the table of contents.</source>
        <comment>328767</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringTable/tabdrawing</name>
    <message>
        <source>Position higher then 12th fret
cannot be converted in Neapolitan tablature at measure #%d</source>
        <comment>37643</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position higher then 12th fret
cannot be converted in German tablature at measure #%d</source>
        <comment>37644</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped basses lower then 8th course
cannot be converted in Italian tablature at measure #%d</source>
        <comment>37645</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basses lower then 14th course cannot be converted
in French tablature at measure #%d</source>
        <comment>37646</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringTable/texteditor</name>
    <message>
        <source>This is not a valid number.</source>
        <comment>37686</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number must be between 1 and 1638.</source>
        <comment>37687</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Preface</source>
        <comment>37695</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Postscript</source>
        <comment>37696</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Table of Contents</source>
        <comment>37697</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Text at beginning</source>
        <comment>37698</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Text at end</source>
        <comment>37699</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Cover page</source>
        <comment>37700</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rich Text (RTF)
text with font and paragraph formatting</source>
        <comment>61590</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unformatted Text
text without any formatting</source>
        <comment>61591</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command failed.</source>
        <comment>61705</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create object.</source>
        <comment>61839</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture
the picture, embedded in the text</source>
        <comment>38320</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the current selection font
Change Font</source>
        <comment>165</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the current selection font size
Font Size</source>
        <comment>166</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <comment>32780</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the current selection to bold
Bold</source>
        <comment>32799</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the current selection to italic
Italic</source>
        <comment>32905</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline the selection with a simple line
Simple underline</source>
        <comment>33011</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline the selection with a dotted line
Dotted underline</source>
        <comment>33012</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline the selection with a dashed line
Dashed underline</source>
        <comment>33013</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline the selection with a dash-dot line
Dash-dot underline</source>
        <comment>33014</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline the selection with a dash-dot-dot line
Dash-dot-dot underline</source>
        <comment>33015</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline the selection with a wave line
Wave underline</source>
        <comment>33016</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline the selection with a thick line
Thick underline</source>
        <comment>33017</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current selection as superscript
Superscript</source>
        <comment>33036</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current selection as subscript
Subscript</source>
        <comment>33037</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the current selection character color
Character color</source>
        <comment>32906</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the current selection background color
Background color</source>
        <comment>33043</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align paragraph to left margin
Left align</source>
        <comment>32909</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align paragraph to right margin
Right align</source>
        <comment>32911</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center the current paragraph in the page
Center paragraph</source>
        <comment>32910</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full justify paragraph
Justify</source>
        <comment>32912</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single line spacing
Single line spacing</source>
        <comment>33039</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One and half line spacing
1.5 line spacing</source>
        <comment>33040</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double line spacing
Double line spacing</source>
        <comment>33041</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marks every paragraph with a dot
Dotted list</source>
        <comment>33020</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marks every paragraph with a progressive number
Numbered list</source>
        <comment>33021</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marks every paragraph with a progressive lowercase letter
Alphabetic list</source>
        <comment>33022</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marks every paragraph with a progressive uppercase letter
Alphabetic list</source>
        <comment>33023</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marks every paragraph with a progressive lowercase numeral
Numeral list</source>
        <comment>33024</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marks every paragraph with a progressive uppercase numeral
Numeral list</source>
        <comment>33025</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number, letters and numerals have right parenthesis
Right parenthesis</source>
        <comment>33027</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number, letters and numerals are enclosed in parenthesis
Enclose in parenthesis</source>
        <comment>33028</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number, letters and numerals have a dot to the right
Right dots</source>
        <comment>33029</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number, letters and numerals have no parenthesis nor dots
Plain numeral</source>
        <comment>33030</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No numbers or letter
No numbers</source>
        <comment>33031</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste from the clipboard and embed objects
Special Paste</source>
        <comment>32829</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;</source>
        <comment>167</comment>
        <extracomment>The ruler&apos;s units</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in</source>
        <comment>170</comment>
        <extracomment>The ruler&apos;s units</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inch</source>
        <comment>171</comment>
        <extracomment>The ruler&apos;s units</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inches</source>
        <comment>172</comment>
        <extracomment>The ruler&apos;s units</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm</source>
        <comment>173</comment>
        <extracomment>The ruler&apos;s units</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pt</source>
        <comment>174</comment>
        <extracomment>The ruler&apos;s units</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pi</source>
        <comment>175</comment>
        <extracomment>The ruler&apos;s units</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds an empty chapter after the one shown and shows it.</source>
        <comment>328745</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes the chapter shown, its text and its pictures; the next chapter is shown.</source>
        <comment>328748</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the chapter before this one, keeping what you wrote here.</source>
        <comment>328746</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the chapter after this one, keeping what you wrote here.</source>
        <comment>328747</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints a table of contents with the header written above; when cleared there is none, and the header is left empty.</source>
        <comment>328686</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size of the entries of the table of contents, in points (8 to 22).</source>
        <comment>328692</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leaves a blank page after the table of contents.</source>
        <comment>328712</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joins each entry to its page number with a dotted line.</source>
        <comment>328715</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joins each entry to its page number with a solid line.</source>
        <comment>328716</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers the entries of the table of contents.</source>
        <comment>328697</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the table of contents in two columns.</source>
        <comment>328690</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists each section&apos;s subtitle under its title.</source>
        <comment>328689</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the table of contents at the end of the document instead of after the preface.</source>
        <comment>328696</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s contents in a form chosen from a list
Paste Special</source>
        <comment>57639</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a picture from a file into the text
Insert Object</source>
        <comment>57856</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringTable/tunings</name>
    <message>
        <source>Renaissance 6 courses</source>
        <comment>37711</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renaissance 7 courses</source>
        <comment>37712</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renaissance 8 courses</source>
        <comment>37713</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archlute</source>
        <comment>37715</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baroque guitar</source>
        <comment>37718</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classical guitar</source>
        <comment>37719</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom tuning</source>
        <comment>37720</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renaissance guitar (temple viejo)</source>
        <comment>37726</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renaissance guitar (temple nuevo)</source>
        <comment>37727</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cittern 4c (Italian tuning)</source>
        <comment>37728</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cittern 4c (French tuning)</source>
        <comment>37729</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cittern 6c (Dorastino)</source>
        <comment>37730</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cittern 6c (Talmer)</source>
        <comment>37731</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cittern 6c (Hostov)</source>
        <comment>37732</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cittern 6c (Quilbertus)</source>
        <comment>37733</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first course of the renaissance lute or chitarrone chosen: the whole tuning moves with it.</source>
        <comment>327996</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tunings to choose from: the built-in ones, your own (in italics) and the staff&apos;s custom tuning.</source>
        <comment>328743</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the staff&apos;s tuning course by course, and can keep it under a name among your own tunings.</source>
        <comment>327995</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-fits the staff&apos;s notes to the new tuning so that they sound as before.</source>
        <comment>328239</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves the staff&apos;s notes with the first course, so that the tablature keeps its shapes.</source>
        <comment>328240</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick when course 1 has an octave string.</source>
        <comment>328254</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick when course 2 has an octave string.</source>
        <comment>328255</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick when course 3 has an octave string.</source>
        <comment>328256</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick when course 4 has an octave string.</source>
        <comment>328257</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick when course 5 has an octave string.</source>
        <comment>328258</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick when course 6 has an octave string.</source>
        <comment>328259</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick when course 7 has an octave string.</source>
        <comment>328260</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick when course 8 has an octave string.</source>
        <comment>328261</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick when course 9 has an octave string.</source>
        <comment>328262</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick when course 10 has an octave string.</source>
        <comment>328263</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick when course 11 has an octave string.</source>
        <comment>328264</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick when course 12 has an octave string.</source>
        <comment>328265</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick when course 13 has an octave string.</source>
        <comment>328266</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick when course 14 has an octave string.</source>
        <comment>328267</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick when course 15 has an octave string.</source>
        <comment>328268</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick when course 16 has an octave string.</source>
        <comment>328269</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pitch of course 1: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328162</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pitch of course 2: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328163</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pitch of course 3: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328164</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pitch of course 4: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328165</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pitch of course 5: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328166</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pitch of course 6: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328167</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pitch of course 7: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328168</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pitch of course 8: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328169</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pitch of course 9: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328170</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pitch of course 10: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328171</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pitch of course 11: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328172</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pitch of course 12: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328173</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pitch of course 13: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328174</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pitch of course 14: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328175</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pitch of course 15: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328176</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pitch of course 16: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328177</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps the tuning among your own under the name given, in place of one of the same name, and closes the dialog.</source>
        <comment>360461</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringTable/view</name>
    <message>
        <source>Section %d</source>
        <comment>37663</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer %d</source>
        <comment>37664</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff %d</source>
        <comment>37665</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff %d, Layer %d</source>
        <comment>37666</comment>
        <translation type="unfinished"></translation>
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
        <source>Unsufficient memory for undo.
Continue?</source>
        <comment>1024</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>short</source>
        <comment>37641</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>long</source>
        <comment>37642</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No rhythmic symbols for the first
chord of tablature staff #%d
Fix as soon as possible</source>
        <comment>37662</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure length mismatch at:
  measure %d
  staff %d

Measure is too %s
Stop the check?</source>
        <comment>37668</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure length mismatch at:
  measure %d
  staff %d
  layer %d

Measure is too %s
Stop the check?</source>
        <comment>37669</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure length doesn&apos;t match meter at:   
  measure %d
  staff %d

Measure is too %s
Stop the check?</source>
        <comment>37670</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure length doesn&apos;t match meter at:   
  measure %d
  staff %d
  layer %d

Measure is too %s
Stop the check?</source>
        <comment>37671</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No problems found!</source>
        <comment>37672</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure length mismatch at:
  staff %d

Measure is too %s</source>
        <comment>37722</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure length mismatch at:
  staff %d
  layer %d

Measure is too %s</source>
        <comment>37723</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure length doesn&apos;t match meter at:
  staff %d

Measure is too %s</source>
        <comment>37724</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure length doesn&apos;t match meter at:
  staff %d
  layer %d

Measure is too %s</source>
        <comment>37725</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not embed this file</source>
        <comment>37673</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.
%2</source>
        <comment>38160</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not half note values anymore</source>
        <comment>37660</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not double note values anymore</source>
        <comment>37661</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough staves from the current staff down
It is impossible to paste</source>
        <comment>37656</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff types don&apos;t match that
of the selection in memory
It is impossible to paste&quot;</source>
        <comment>37657</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Different layers structure in staff %d from
that of the selection in memory
It is impossible to paste</source>
        <comment>37658</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The existant key structure does not match
that of the selection in memory
It is impossible to paste</source>
        <comment>37659</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <comment>61475</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient memory to perform operation.</source>
        <comment>61706</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
