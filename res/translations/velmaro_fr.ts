<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ApplicationDialogs</name>
    <message>
        <source>Windows Bitmap (*.bmp)|*.bmp|Windows or OS/2 DIB (*.dib)|*.dib|Windows Enhanced Metafile (*.emf)|*.emf|CompuServe Graphic Interchange (*.gif)|*.gif|Windows Icon (*.ico)|*.ico|JPEG Format (*.jpg)|*.jpg|Windows Metafile (*.wmf)|*.wmf|All Files (*.*)|*.*||</source>
        <translation type="vanished">Bitmap Windows (*.bmp)|*.bmp|DIB Windows ou OS/2 (*.dib)|*.dib|Métafichier amélioré Windows (*.emf)|*.emf|Graphique CompuServe GIF (*.gif)|*.gif|Icône Windows (*.ico)|*.ico|Format JPEG (*.jpg)|*.jpg|Métafichier Windows (*.wmf)|*.wmf|Tous les fichiers (*.*)|*.*||</translation>
    </message>
    <message>
        <source>SVG Pictures (*.svg)</source>
        <translation>Images SVG (*.svg)</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp)|*.bmp|Windows or OS/2 DIB (*.dib)|*.dib|Windows Enhanced Metafile (*.emf)|*.emf|CompuServe Graphic Interchange (*.gif)|*.gif|Windows Icon (*.ico)|*.ico|JPEG Format (*.jpg)|*.jpg|Portable Network Graphics (*.png)|*.png|Scalable Vector Graphics (*.svg)|*.svg|Windows Metafile (*.wmf)|*.wmf|All Files (*.*)|*.*||</source>
        <translation>Bitmap Windows (*.bmp)|*.bmp|DIB Windows ou OS/2 (*.dib)|*.dib|Métafichier amélioré Windows (*.emf)|*.emf|Image GIF CompuServe (*.gif)|*.gif|Icône Windows (*.ico)|*.ico|Format JPEG (*.jpg)|*.jpg|Image PNG (*.png)|*.png|Graphiques vectoriels SVG (*.svg)|*.svg|Métafichier Windows (*.wmf)|*.wmf|Tous les fichiers (*.*)|*.*||</translation>
    </message>
</context>
<context>
    <name>BarEntriesPage</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>Sui&amp;vant</translation>
    </message>
</context>
<context>
    <name>BeatUnits</name>
    <message>
        <source>Whole Note</source>
        <translation>Ronde</translation>
    </message>
    <message>
        <source>Dotted Half Note</source>
        <translation>Blanche pointée</translation>
    </message>
    <message>
        <source>Half Note</source>
        <translation>Blanche</translation>
    </message>
    <message>
        <source>Dotted Quarter Note</source>
        <translation>Noire pointée</translation>
    </message>
    <message>
        <source>Quarter Note</source>
        <translation>Noire</translation>
    </message>
    <message>
        <source>Dotted Eighth Note</source>
        <translation>Croche pointée</translation>
    </message>
    <message>
        <source>Eighth Note</source>
        <translation>Croche</translation>
    </message>
    <message>
        <source>Dotted Sixteenth Note</source>
        <translation>Double croche pointée</translation>
    </message>
    <message>
        <source>Sixteenth Note</source>
        <translation>Double croche</translation>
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
        <translation>Vieil ton (9 ch.)</translation>
    </message>
    <message>
        <source>Cordes avalée (9 c.) - Brunelleto</source>
        <translation>Cordes avalée (9 ch.) - Brunelleto</translation>
    </message>
    <message>
        <source>Cordes avalée (9 c.) - Corvan</source>
        <translation>Cordes avalée (9 ch.) - Corvan</translation>
    </message>
    <message>
        <source>Old tuning (10 c.), Vieil ton</source>
        <translation>Vieil ton (10 ch.)</translation>
    </message>
    <message>
        <source>Harp-way, Harpe bécarre</source>
        <translation>Harpe bécarre</translation>
    </message>
    <message>
        <source>Tamberly, Harpe</source>
        <translation>Harpe</translation>
    </message>
    <message>
        <source>English Fenwarde, Tierce bécarre</source>
        <translation>Tierce bécarre</translation>
    </message>
    <message>
        <source>Pellavine, Tierce bemol</source>
        <translation>Tierce bémol</translation>
    </message>
    <message>
        <source>French Flat, Ton ravissant</source>
        <translation>Ton ravissant</translation>
    </message>
    <message>
        <source>D major, Bécarre enrhumé</source>
        <translation>Ré majeur, Bécarre enrhumé</translation>
    </message>
    <message>
        <source>D minor (13 c.), Ton enrhumé</source>
        <translation>Ré mineur (13 ch.), Ton enrhumé</translation>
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
        <translation>À propos de Velmaro</translation>
    </message>
    <message>
        <source>%1.%2
Build %3 - Revision %4</source>
        <translation>%1.%2
Compilation %3 - révision %4</translation>
    </message>
    <message>
        <source>Copyright (C) the Velmaro developers</source>
        <translation>Copyright (C) les développeurs de Velmaro</translation>
    </message>
</context>
<context>
    <name>CAltLetters</name>
    <message>
        <source>Alternative letters</source>
        <translation>Lettres alternatives</translation>
    </message>
</context>
<context>
    <name>CAnnotationText</name>
    <message>
        <source>Section annotations</source>
        <translation>Annotations de la section</translation>
    </message>
</context>
<context>
    <name>CBarAttrPage1</name>
    <message>
        <source>Repeat opening</source>
        <translation>Début de reprise</translation>
    </message>
    <message>
        <source>Repeat closing</source>
        <translation>Fin de reprise</translation>
    </message>
    <message>
        <source>First ending</source>
        <translation>Première fois</translation>
    </message>
    <message>
        <source>Second ending</source>
        <translation>Seconde fois</translation>
    </message>
    <message>
        <source>Two bar lines with dots between</source>
        <translation>Deux barres avec points entre elles</translation>
    </message>
    <message>
        <source>Closing flourish</source>
        <translation>Paraphe final</translation>
    </message>
    <message>
        <source>Dashed bar line</source>
        <translation>Barre de mesure en tirets</translation>
    </message>
    <message>
        <source>Short bar line above the staff</source>
        <translation>Barre courte au-dessus de la portée</translation>
    </message>
    <message>
        <source>Hidden bar line</source>
        <translation>Barre de mesure cachée</translation>
    </message>
    <message>
        <source>Double bar line</source>
        <translation>Double barre</translation>
    </message>
    <message>
        <source>Final bar line</source>
        <translation>Barre finale</translation>
    </message>
    <message>
        <source>Thick and thin bar lines at the start of the staff</source>
        <translation>Barres épaisse et fine en début de portée</translation>
    </message>
    <message>
        <source>Remove all marks</source>
        <translation>Supprimer toutes les marques</translation>
    </message>
    <message>
        <source>Bar # offset</source>
        <translation>Décalage du n° de mesure</translation>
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
        <translation>C pointé</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Circle with a dot</source>
        <translation>Cercle pointé</translation>
    </message>
    <message>
        <source>C followed by 3</source>
        <translation>C suivi de 3</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>C with a stroke</source>
        <translation>C barré</translation>
    </message>
    <message>
        <source>C with a dot and a stroke</source>
        <translation>C pointé et barré</translation>
    </message>
    <message>
        <source>Circle with a stroke</source>
        <translation>Cercle barré</translation>
    </message>
    <message>
        <source>Circle with a dot and a stroke</source>
        <translation>Cercle pointé et barré</translation>
    </message>
    <message>
        <source>C with a stroke followed by 3</source>
        <translation>C barré suivi de 3</translation>
    </message>
    <message>
        <source>Numeric meter</source>
        <translation>Signe de mesure chiffré</translation>
    </message>
    <message>
        <source>Remove the meter</source>
        <translation>Supprimer le signe de mesure</translation>
    </message>
</context>
<context>
    <name>CBarAttrPage3</name>
    <message>
        <source>Center</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>&amp;Attach to current chord</source>
        <translation>&amp;Attacher à l&apos;accord courant</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>P&amp;olice</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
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
        <translation>Cb maj. / Ab min. (7b)</translation>
    </message>
    <message>
        <source>Gb Maj / Eb Min (6b)</source>
        <translation>Gb maj. / Eb min. (6b)</translation>
    </message>
    <message>
        <source>Db Maj / Bb Min (5b)</source>
        <translation>Db maj. / Bb min. (5b)</translation>
    </message>
    <message>
        <source>Ab Maj / F Min (4b)</source>
        <translation>Ab maj. / F min. (4b)</translation>
    </message>
    <message>
        <source>Eb Maj / C Min (3b)</source>
        <translation>Eb maj. / C min. (3b)</translation>
    </message>
    <message>
        <source>Bb Maj / G Min (2b)</source>
        <translation>Bb maj. / G min. (2b)</translation>
    </message>
    <message>
        <source>F Maj / D Min (1b)</source>
        <translation>F maj. / D min. (1b)</translation>
    </message>
    <message>
        <source>C Maj / A Min</source>
        <translation>C maj. / A min.</translation>
    </message>
    <message>
        <source>G Maj / E Min (1#)</source>
        <translation>G maj. / E min. (1#)</translation>
    </message>
    <message>
        <source>D Maj / B Min (2#)</source>
        <translation>D maj. / B min. (2#)</translation>
    </message>
    <message>
        <source>A Maj / F# Min (3#)</source>
        <translation>A maj. / F# min. (3#)</translation>
    </message>
    <message>
        <source>E Maj / C# Min (4#)</source>
        <translation>E maj. / C# min. (4#)</translation>
    </message>
    <message>
        <source>B Maj / G# Min (5#)</source>
        <translation>B maj. / G# min. (5#)</translation>
    </message>
    <message>
        <source>F# Maj / D# Min (6#)</source>
        <translation>F# maj. / D# min. (6#)</translation>
    </message>
    <message>
        <source>C# Maj / A# Min (7#)</source>
        <translation>C# maj. / A# min. (7#)</translation>
    </message>
    <message>
        <source>M&amp;ajor</source>
        <translation>M&amp;ajeur</translation>
    </message>
    <message>
        <source>M&amp;inor</source>
        <translation>M&amp;ineur</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Soprano</source>
        <translation>Ut 1re ligne</translation>
    </message>
    <message>
        <source>Mezzo</source>
        <translation>Ut 2e ligne</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Ut 3e ligne</translation>
    </message>
    <message>
        <source>Tenor</source>
        <translation>Ut 4e ligne</translation>
    </message>
    <message>
        <source>Baritone</source>
        <translation>Fa 3e ligne</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Fa 4e ligne</translation>
    </message>
    <message>
        <source>Treble 8va</source>
        <translation>Sol octaviée</translation>
    </message>
    <message>
        <source>Treble 1st line</source>
        <translation>Sol 1re ligne</translation>
    </message>
    <message>
        <source>&amp;New key to all staves</source>
        <translation>&amp;Nouvelle armure sur toutes les portées</translation>
    </message>
    <message>
        <source>Notes &amp;transposed</source>
        <translation>Notes &amp;transposées</translation>
    </message>
    <message>
        <source>Notes &amp;rewritten</source>
        <translation>Notes &amp;réécrites</translation>
    </message>
    <message>
        <source>Notes &amp;unchanged</source>
        <translation>Notes in&amp;changées</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Armure</translation>
    </message>
    <message>
        <source>Clef</source>
        <translation>Clé</translation>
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
        <translation>Reprises</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Signe de mesure</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Key / Clef</source>
        <translation>Armure / Clé</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>CCatalog</name>
    <message>
        <source>Updating the catalog</source>
        <translation>Mise à jour du catalogue</translation>
    </message>
    <message>
        <source>Solo pieces</source>
        <translation>Pièces pour soliste</translation>
    </message>
    <message>
        <source>Ensemble pieces</source>
        <translation>Pièces d&apos;ensemble</translation>
    </message>
    <message>
        <source>Velmaro catalog</source>
        <translation>Catalogue Velmaro</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Sous-titre</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Files in the catalog:</source>
        <translation>Fichiers du catalogue&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CCustTempo</name>
    <message>
        <source>Meter</source>
        <translation>Signe de mesure</translation>
    </message>
    <message>
        <source>Choose a meter to verify the measure length.</source>
        <translation>Choisissez un signe de mesure pour vérifier la durée de la mesure.</translation>
    </message>
</context>
<context>
    <name>CDialogBarSel</name>
    <message>
        <source>Bar Selection</source>
        <translation>Sélection de mesures</translation>
    </message>
    <message>
        <source>Left Bar #</source>
        <translation>N° de mesure à gauche</translation>
    </message>
    <message>
        <source>Right Bar #</source>
        <translation>N° de mesure à droite</translation>
    </message>
    <message>
        <source>Top Staff #</source>
        <translation>N° de portée du haut</translation>
    </message>
    <message>
        <source>Bottom Staff #</source>
        <translation>N° de portée du bas</translation>
    </message>
</context>
<context>
    <name>CDialogColours</name>
    <message>
        <source>Colours Preferences</source>
        <translation>Préférences de couleurs</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Couleur du fond</translation>
    </message>
    <message>
        <source>Symbol Colour</source>
        <translation>Couleur des signes</translation>
    </message>
    <message>
        <source>Dimmed Symbol Colour</source>
        <translation>Couleur des signes estompés</translation>
    </message>
    <message>
        <source>Hidden Note Colour</source>
        <translation>Couleur des notes cachées</translation>
    </message>
    <message>
        <source>Selection Colour</source>
        <translation>Couleur de la sélection</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
</context>
<context>
    <name>CDialogCustomTuning</name>
    <message>
        <source>1st course</source>
        <translation>1er chœur</translation>
    </message>
    <message>
        <source>2nd course</source>
        <translation>2e chœur</translation>
    </message>
    <message>
        <source>3rd course</source>
        <translation>3e chœur</translation>
    </message>
    <message>
        <source>4th course</source>
        <translation>4e chœur</translation>
    </message>
    <message>
        <source>5th course</source>
        <translation>5e chœur</translation>
    </message>
    <message>
        <source>6th course</source>
        <translation>6e chœur</translation>
    </message>
    <message>
        <source>7th course</source>
        <translation>7e chœur</translation>
    </message>
    <message>
        <source>8th course</source>
        <translation>8e chœur</translation>
    </message>
    <message>
        <source>9th course</source>
        <translation>9e chœur</translation>
    </message>
    <message>
        <source>10th course</source>
        <translation>10e chœur</translation>
    </message>
    <message>
        <source>11th course</source>
        <translation>11e chœur</translation>
    </message>
    <message>
        <source>12th course</source>
        <translation>12e chœur</translation>
    </message>
    <message>
        <source>13th course</source>
        <translation>13e chœur</translation>
    </message>
    <message>
        <source>14th course</source>
        <translation>14e chœur</translation>
    </message>
    <message>
        <source>15th course</source>
        <translation>15e chœur</translation>
    </message>
    <message>
        <source>16th course</source>
        <translation>16e chœur</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Custom Tuning</source>
        <translation>Accord personnalisé</translation>
    </message>
    <message>
        <source>Oct.</source>
        <translation>Oct.</translation>
    </message>
    <message>
        <source>Tuning name</source>
        <translation>Nom de l&apos;accord</translation>
    </message>
</context>
<context>
    <name>CDialogGoBar</name>
    <message>
        <source>Go to Measure</source>
        <translation>Aller à la mesure</translation>
    </message>
    <message>
        <source>Measure #</source>
        <translation>N° de mesure</translation>
    </message>
</context>
<context>
    <name>CDialogGoSection</name>
    <message>
        <source>Go to Section</source>
        <translation>Aller à la section</translation>
    </message>
</context>
<context>
    <name>CDialogGroupStaff</name>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>Staff Groups</source>
        <translation>Groupes de portées</translation>
    </message>
    <message>
        <source>First staff in the group</source>
        <translation>Première portée du groupe</translation>
    </message>
    <message>
        <source>Last staff in the group</source>
        <translation>Dernière portée du groupe</translation>
    </message>
</context>
<context>
    <name>CDialogLanguages</name>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>Available languages</source>
        <translation>Langues disponibles</translation>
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
        <translation>Nouveau tempo MIDI</translation>
    </message>
</context>
<context>
    <name>CDialogMIDITracks</name>
    <message>
        <source>MIDI Import Options</source>
        <translation>Options d&apos;importation MIDI</translation>
    </message>
    <message>
        <source>&amp;Imported</source>
        <translation>&amp;Importée</translation>
    </message>
    <message>
        <source>&amp;Tablature</source>
        <translation>&amp;Tablature</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Notation</translation>
    </message>
    <message>
        <source>&amp;Polyphonic transcription</source>
        <translation>Transcription &amp;polyphonique</translation>
    </message>
    <message>
        <source>Import &amp;Lyrics</source>
        <translation>Importer les paro&amp;les</translation>
    </message>
    <message>
        <source>Max two layers per staff</source>
        <translation>Deux voix au plus par portée</translation>
    </message>
    <message>
        <source>Import in a grand staff</source>
        <translation>Importer sur une double portée</translation>
    </message>
    <message>
        <source>Track or channel</source>
        <translation>Piste ou canal</translation>
    </message>
    <message>
        <source>Destination Staff #</source>
        <translation>N° de portée de destination</translation>
    </message>
    <message>
        <source>Split note</source>
        <translation>Note de partage</translation>
    </message>
    <message>
        <source>Quantization</source>
        <translation>Quantification</translation>
    </message>
    <message>
        <source>Quantize to</source>
        <translation>Quantifier à</translation>
    </message>
    <message>
        <source>Ignore pauses shorter than</source>
        <translation>Ignorer les silences plus courts que</translation>
    </message>
    <message>
        <source>Track n. %1 - void</source>
        <translation>Piste n° %1 - vide</translation>
    </message>
    <message>
        <source>Track n. %1</source>
        <translation>Piste n° %1</translation>
    </message>
</context>
<context>
    <name>CDialogSectionSelector</name>
    <message>
        <source>Section Selection</source>
        <translation>Sélection de sections</translation>
    </message>
    <message>
        <source>Sections available</source>
        <translation>Sections disponibles</translation>
    </message>
    <message>
        <source>Sections to be copied</source>
        <translation>Sections à copier</translation>
    </message>
</context>
<context>
    <name>CDialogSteps</name>
    <message>
        <source>Transpose</source>
        <translation>Transposer</translation>
    </message>
    <message>
        <source>Half steps</source>
        <translation>Demi-tons</translation>
    </message>
</context>
<context>
    <name>CDialogSwapSections</name>
    <message>
        <source>Move &amp;Up</source>
        <translation>Vers le &amp;haut</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Vers le &amp;bas</translation>
    </message>
    <message>
        <source>Reorder Sections</source>
        <translation>Réordonner les sections</translation>
    </message>
</context>
<context>
    <name>CFormatBar</name>
    <message>
        <source>Text Color...</source>
        <translation>Couleur du texte...</translation>
    </message>
    <message>
        <source>Background Color...</source>
        <translation>Couleur de fond...</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Document&apos;s Colors</source>
        <translation>Couleurs du document</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Autres couleurs...</translation>
    </message>
    <message>
        <source>Paste Special...</source>
        <translation>Collage spécial...</translation>
    </message>
    <message>
        <source>Insert Object...</source>
        <translation>Insérer un objet...</translation>
    </message>
</context>
<context>
    <name>CMIDIDeviceDialog</name>
    <message>
        <source>MIDI Device</source>
        <translation>Périphérique MIDI</translation>
    </message>
    <message>
        <source>MIDI Mapper</source>
        <translation>Mappeur MIDI</translation>
    </message>
</context>
<context>
    <name>CMIDIOptPage1</name>
    <message>
        <source>&amp;Animate Playback</source>
        <translation>A&amp;nimer la lecture</translation>
    </message>
    <message>
        <source>MIDI Options</source>
        <translation>Options MIDI</translation>
    </message>
    <message>
        <source>The staff whose MIDI settings are shown. Staves on one channel share its program, bank and pan.</source>
        <translation>La portée dont les réglages MIDI sont affichés. Les portées d&apos;un même canal partagent son programme, sa banque et son panoramique.</translation>
    </message>
    <message>
        <source>The MIDI channel the staff plays on, 1 to 16; 0 leaves the staff silent. Staves on one channel share its program, bank and pan.</source>
        <translation>Le canal MIDI sur lequel joue la portée, de 1 à 16&#xa0;; 0 rend la portée muette. Les portées d&apos;un même canal partagent son programme, sa banque et son panoramique.</translation>
    </message>
    <message>
        <source>The General MIDI instrument that plays the staff&apos;s channel.</source>
        <translation>L&apos;instrument General MIDI qui joue le canal de la portée.</translation>
    </message>
    <message>
        <source>The sound bank of the instrument, for synthesizers with more sounds than General MIDI.</source>
        <translation>La banque de sons de l&apos;instrument, pour les synthétiseurs qui ont plus de sons que le General MIDI.</translation>
    </message>
    <message>
        <source>Semitones added to every note of the staff when it is played.</source>
        <translation>Demi-tons ajoutés à chaque note de la portée quand elle est jouée.</translation>
    </message>
    <message>
        <source>Where the staff&apos;s channel sounds, from the left to the right.</source>
        <translation>L&apos;endroit où sonne le canal de la portée, de gauche à droite.</translation>
    </message>
    <message>
        <source>How loud every note is played.</source>
        <translation>L&apos;intensité avec laquelle chaque note est jouée.</translation>
    </message>
    <message>
        <source>The tempo of the section&apos;s first measure, 10 to 350 beats a minute.</source>
        <translation>Le tempo de la première mesure de la section, de 10 à 350 temps par minute.</translation>
    </message>
    <message>
        <source>The note value of one beat of the tempo.</source>
        <translation>La valeur de note d&apos;un temps du tempo.</translation>
    </message>
    <message>
        <source>While the music plays, a highlight follows it from measure to measure and the pages turn; without it the section stays free for editing.</source>
        <translation>Pendant la lecture, une surbrillance suit la musique de mesure en mesure et les pages tournent&#xa0;; sans elle, la section reste libre pour l&apos;édition.</translation>
    </message>
    <message>
        <source>Plays the octave strings of the courses along with their fundamental notes.</source>
        <translation>Joue les cordes d&apos;octave des chœurs avec leurs notes fondamentales.</translation>
    </message>
    <message>
        <source>L</source>
        <translation>G</translation>
    </message>
    <message>
        <source>R</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Staff #</source>
        <translation>N° de portée</translation>
    </message>
    <message>
        <source>MIDI Channel</source>
        <translation>Canal MIDI</translation>
    </message>
    <message>
        <source>MIDI Patch</source>
        <translation>Programme MIDI</translation>
    </message>
    <message>
        <source>MIDI Bank</source>
        <translation>Banque MIDI</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Pan Position</source>
        <translation>Panoramique</translation>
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
        <translation>&amp;Jouer les octaves des chœurs</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>MIDI playback progress</source>
        <translation>Progression de la lecture MIDI</translation>
    </message>
    <message>
        <source>Section title</source>
        <translation>Titre de la section</translation>
    </message>
    <message>
        <source>Current measure number</source>
        <translation>Numéro de la mesure courante</translation>
    </message>
    <message>
        <source>Current page number</source>
        <translation>Numéro de la page courante</translation>
    </message>
</context>
<context>
    <name>CMyPageSetupDialog</name>
    <message>
        <source>P&amp;ortrait</source>
        <translation>P&amp;ortrait</translation>
    </message>
    <message>
        <source>L&amp;andscape</source>
        <translation>P&amp;aysage</translation>
    </message>
    <message>
        <source>Switch lateral &amp;margin on even pages</source>
        <translation>Inverser la &amp;marge latérale sur les pages paires</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Custom (%1 x %2 mm)</source>
        <translation>Personnalisé (%1 x %2 mm)</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Format&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Source&#xa0;:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Margins (millimeters)</source>
        <translation>Marges (millimètres)</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>&amp;Gauche&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation>&amp;Droite&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>&amp;Haut&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation>&amp;Bas&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CMyPrintingDialog</name>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>on the</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>CMyVSListBox</name>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage1</name>
    <message>
        <source>Ornaments</source>
        <translation>Ornements</translation>
    </message>
    <message>
        <source>German tablature shows no ornaments</source>
        <translation>La tablature allemande ne montre aucun ornement</translation>
    </message>
    <message>
        <source>Only in Italian tablature</source>
        <translation>Seulement en tablature italienne</translation>
    </message>
    <message>
        <source>Put the caret on a course line of a column</source>
        <translation>Placez le curseur sur une ligne de chœur d&apos;une colonne</translation>
    </message>
    <message>
        <source>Needs a letter at the caret with an ornament that can stand on its other side</source>
        <translation>Demande au curseur une lettre portant un ornement qui peut se placer de son autre côté</translation>
    </message>
    <message>
        <source>Needs a letter on the caret&apos;s line</source>
        <translation>Demande une lettre sur la ligne du curseur</translation>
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
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>Ciphers in the middle</source>
        <translation>Chiffres au milieu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no figure: type digits, # for the sharp, b for the flat and + for the plus, or use the buttons</source>
        <translation>« %1 » n&apos;est pas un chiffrage : tapez des chiffres, # pour le dièse, b pour le bémol et + pour le plus, ou utilisez les boutons</translation>
    </message>
    <message>
        <source>A line of figures holds at most three signs</source>
        <translation>Une ligne de chiffrage contient au plus trois signes</translation>
    </message>
    <message>
        <source>The figures of a column hold at most 63 signs</source>
        <translation>Le chiffrage d&apos;une colonne contient au plus 63 signes</translation>
    </message>
    <message>
        <source>A sharp, flat or natural goes before a figure or at the start of a line</source>
        <translation>Un dièse, un bémol ou un bécarre se place devant un chiffre ou en début de ligne</translation>
    </message>
    <message>
        <source>The plus goes at the end of a figure or at the start of a line</source>
        <translation>Le plus se place après un chiffre ou en début de ligne</translation>
    </message>
    <message>
        <source>The stroke goes through a 5 or a 7 at the start of a line, or stands as a struck 5 on a line of its own</source>
        <translation>La barre traverse un 5 ou un 7 en début de ligne, ou forme un 5 barré sur une ligne à lui</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage2</name>
    <message>
        <source>Fingering</source>
        <translation>Doigtés</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage3</name>
    <message>
        <source>Marks</source>
        <translation>Marques</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage4</name>
    <message>
        <source>Slurs</source>
        <translation>Liaisons</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage5</name>
    <message>
        <source>Signs</source>
        <translation>Signes</translation>
    </message>
    <message>
        <source>No note at the caret: click a note to put the sign on it, or press the button again</source>
        <translation>Aucune note au curseur : cliquez sur une note pour y placer le signe, ou appuyez de nouveau sur le bouton</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage7</name>
    <message>
        <source>Slurs / Forks</source>
        <translation>Liaisons / Soufflets</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage8</name>
    <message>
        <source>Guitar</source>
        <translation>Guitare</translation>
    </message>
</context>
<context>
    <name>CNoteAttrPage9</name>
    <message>
        <source>Fingering</source>
        <translation>Doigtés</translation>
    </message>
</context>
<context>
    <name>COptsPage1</name>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>&amp;left</source>
        <translation>à &amp;gauche</translation>
    </message>
    <message>
        <source>&amp;center</source>
        <translation>&amp;centré</translation>
    </message>
    <message>
        <source>&amp;right</source>
        <translation>à &amp;droite</translation>
    </message>
    <message>
        <source>&amp;Start on new page</source>
        <translation>Commencer sur une &amp;nouvelle page</translation>
    </message>
    <message>
        <source>&amp;Hide page number on title page</source>
        <translation>&amp;Masquer le numéro de page sur la page de titre</translation>
    </message>
    <message>
        <source>Leave this section out of the Table of Contents</source>
        <translation>Exclure cette section de la table des matières</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Sous-titre</translation>
    </message>
    <message>
        <source>Composer Name</source>
        <translation>Nom du compositeur</translation>
    </message>
    <message>
        <source>Title alignment</source>
        <translation>Alignement du titre</translation>
    </message>
    <message>
        <source># blank pages before section</source>
        <translation>Nb de pages blanches avant la section</translation>
    </message>
    <message>
        <source># blank pages after section</source>
        <translation>Nb de pages blanches après la section</translation>
    </message>
</context>
<context>
    <name>COptsPage2</name>
    <message>
        <source>Styles</source>
        <translation>Styles</translation>
    </message>
    <message>
        <source>Tablature &amp;custom stem style</source>
        <translation>Style de &amp;hampes personnalisé en tablature</translation>
    </message>
    <message>
        <source>Tablature &amp;letters on spaces</source>
        <translation>&amp;Lettres de tablature entre les lignes</translation>
    </message>
    <message>
        <source>&amp;Direct sign</source>
        <translation>&amp;Guidon</translation>
    </message>
    <message>
        <source>Fermata &amp;over rhythmic sign</source>
        <translation>Point d&apos;orgue &amp;sur le signe rythmique</translation>
    </message>
    <message>
        <source>&amp;Tempo markings</source>
        <translation>Indications de &amp;tempo</translation>
    </message>
    <message>
        <source>Apply to all sections</source>
        <translation>Appliquer à toutes les sections</translation>
    </message>
    <message>
        <source>Italian Tablature</source>
        <translation>Tablature italienne</translation>
    </message>
    <message>
        <source>French Tablature</source>
        <translation>Tablature française</translation>
    </message>
    <message>
        <source>Spanish or Guitar Tablature</source>
        <translation>Tablature espagnole ou de guitare</translation>
    </message>
    <message>
        <source>Neapolitan Tablature</source>
        <translation>Tablature napolitaine</translation>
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
        <translation>Style de tablature</translation>
    </message>
    <message>
        <source>German tablature style</source>
        <translation>Style de tablature allemande</translation>
    </message>
    <message>
        <source>Rhythmic equivalence</source>
        <translation>Équivalence rythmique</translation>
    </message>
</context>
<context>
    <name>COptsPage3</name>
    <message>
        <source>Note Spacing</source>
        <translation>Espacement des notes</translation>
    </message>
    <message>
        <source>&amp;Proportional</source>
        <translation>&amp;Proportionnel</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Moderne</translation>
    </message>
    <message>
        <source>Pac&amp;ked</source>
        <translation>Ser&amp;ré</translation>
    </message>
    <message>
        <source>Delete chord displacements</source>
        <translation>Supprimer les décalages d&apos;accords</translation>
    </message>
    <message>
        <source>Apply to all sections</source>
        <translation>Appliquer à toutes les sections</translation>
    </message>
    <message>
        <source>Scaling factors</source>
        <translation>Facteurs d&apos;échelle</translation>
    </message>
    <message>
        <source>Minimum horizontal space between signs (1/100 mm)</source>
        <translation>Espace horizontal minimal entre les signes (1/100 mm)</translation>
    </message>
    <message>
        <source>Number of bars per system</source>
        <translation>Nombre de mesures par système</translation>
    </message>
</context>
<context>
    <name>COptsPage4</name>
    <message>
        <source>Staves</source>
        <translation>Portées</translation>
    </message>
    <message>
        <source>&amp;Fatter slurs</source>
        <translation>&amp;Liaisons plus épaisses</translation>
    </message>
    <message>
        <source>&amp;Continuo staff</source>
        <translation>Portée de &amp;continuo</translation>
    </message>
    <message>
        <source>&amp;Words over notes</source>
        <translation>&amp;Paroles au-dessus des notes</translation>
    </message>
    <message>
        <source>Stems fixed &amp;up</source>
        <translation>Hampes toujours vers le &amp;haut</translation>
    </message>
    <message>
        <source>Stems fixed &amp;down</source>
        <translation>Hampes toujours vers le &amp;bas</translation>
    </message>
    <message>
        <source>A&amp;pply if there are notes in the other layers</source>
        <translation>Appli&amp;quer s&apos;il y a des notes dans les autres voix</translation>
    </message>
    <message>
        <source>&amp;Break bar lines between staves</source>
        <translation>&amp;Interrompre les barres entre les portées</translation>
    </message>
    <message>
        <source>Right justify the &amp;last bar</source>
        <translation>Justifier la &amp;dernière mesure à droite</translation>
    </message>
    <message>
        <source>&amp;Right justified bars</source>
        <translation>Mesures &amp;justifiées à droite</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Portée</translation>
    </message>
    <message>
        <source>Staff number</source>
        <translation>Numéro de portée</translation>
    </message>
    <message>
        <source>Staff lines</source>
        <translation>Lignes de la portée</translation>
    </message>
    <message>
        <source>Gap to next staff (cm)</source>
        <translation>Écart avec la portée suivante (cm)</translation>
    </message>
    <message>
        <source>Layer number</source>
        <translation>Numéro de voix</translation>
    </message>
    <message>
        <source>First system indenting (cm)</source>
        <translation>Retrait du premier système (cm)</translation>
    </message>
    <message>
        <source>Endings line height</source>
        <translation>Hauteur des lignes de reprise</translation>
    </message>
    <message>
        <source>Slur and fork thickness</source>
        <translation>Épaisseur des liaisons et soufflets</translation>
    </message>
</context>
<context>
    <name>COptsPage5</name>
    <message>
        <source>Bar Numbers</source>
        <translation>Numéros de mesure</translation>
    </message>
    <message>
        <source>Number on first &amp;bar of every staff</source>
        <translation>Numéro sur la première &amp;mesure de chaque portée</translation>
    </message>
    <message>
        <source>Number on first &amp;staff of every group</source>
        <translation>Numéro sur la première &amp;portée de chaque groupe</translation>
    </message>
    <message>
        <source>&amp;Enclose number in a box</source>
        <translation>&amp;Encadrer le numéro</translation>
    </message>
    <message>
        <source>Apply to all sections</source>
        <translation>Appliquer à toutes les sections</translation>
    </message>
    <message>
        <source>Bar numbering base</source>
        <translation>Intervalle de numérotation</translation>
    </message>
    <message>
        <source>Bar numbering offset</source>
        <translation>Décalage de la numérotation</translation>
    </message>
    <message>
        <source>First bar to be marked</source>
        <translation>Première mesure numérotée</translation>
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
        <translation>N° de portée</translation>
    </message>
    <message>
        <source>&amp;Transcribe</source>
        <translation>&amp;Transcrire</translation>
    </message>
    <message>
        <source>Tra&amp;nspose &amp;&amp; transcribe</source>
        <translation>Tra&amp;nsposer et transcrire</translation>
    </message>
    <message>
        <source>Modify Custom Tuning</source>
        <translation>Modifier l&apos;accord personnalisé</translation>
    </message>
    <message>
        <source>Delete Tuning</source>
        <translation>Supprimer l&apos;accord</translation>
    </message>
    <message>
        <source>First course</source>
        <translation>Premier chœur</translation>
    </message>
</context>
<context>
    <name>CPaperDialog</name>
    <message>
        <source>Paper Background</source>
        <translation>Fond papier</translation>
    </message>
    <message>
        <source>Solid color</source>
        <translation>Couleur unie</translation>
    </message>
    <message>
        <source>White paper</source>
        <translation>Papier blanc</translation>
    </message>
    <message>
        <source>Yellow paper</source>
        <translation>Papier jaune</translation>
    </message>
    <message>
        <source>Cream paper</source>
        <translation>Papier crème</translation>
    </message>
    <message>
        <source>Rice paper</source>
        <translation>Papier de riz</translation>
    </message>
</context>
<context>
    <name>CPreface</name>
    <message>
        <source>&amp;New Chapter</source>
        <translation>&amp;Nouveau chapitre</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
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
        <translation>Entrée de la table</translation>
    </message>
</context>
<context>
    <name>CPrintOptPage1</name>
    <message>
        <source>Layout</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Systems &amp;equally spaced if less than</source>
        <translation>Systèmes &amp;également espacés si moins de</translation>
    </message>
    <message>
        <source>&amp;Systems vertically aligned</source>
        <translation>&amp;Systèmes alignés verticalement</translation>
    </message>
    <message>
        <source>&amp;Break staves at last section bar</source>
        <translation>&amp;Terminer les portées à la dernière mesure</translation>
    </message>
    <message>
        <source>Print only even pages</source>
        <translation>N&apos;imprimer que les pages paires</translation>
    </message>
    <message>
        <source>Print only odd pages</source>
        <translation>N&apos;imprimer que les pages impaires</translation>
    </message>
    <message>
        <source>Systems</source>
        <translation>Systèmes</translation>
    </message>
    <message>
        <source>Gap between systems (cm)</source>
        <translation>Écart entre les systèmes (cm)</translation>
    </message>
    <message>
        <source>Systems per page</source>
        <translation>Systèmes par page</translation>
    </message>
    <message>
        <source>% of page is blank</source>
        <translation>% de la page est vide</translation>
    </message>
    <message>
        <source>% note spacing (global)</source>
        <translation>% d&apos;espacement des notes (global)</translation>
    </message>
    <message>
        <source>Gap between title &amp;&amp; staff (mm)</source>
        <translation>Écart entre titre et portée (mm)</translation>
    </message>
    <message>
        <source>Gap between title &amp;&amp; subtitle (1/10 mm)</source>
        <translation>Écart entre titre et sous-titre (1/10 mm)</translation>
    </message>
    <message>
        <source>Gap between staff &amp;&amp; lyrics (mm)</source>
        <translation>Écart entre portée et paroles (mm)</translation>
    </message>
</context>
<context>
    <name>CPrintOptPage3</name>
    <message>
        <source>&amp;Tablature Font</source>
        <translation>Police de &amp;tablature</translation>
    </message>
    <message>
        <source>T&amp;itle Font</source>
        <translation>Police du t&amp;itre</translation>
    </message>
    <message>
        <source>S&amp;ubtitle Font</source>
        <translation>Police du so&amp;us-titre</translation>
    </message>
    <message>
        <source>&amp;Notes font</source>
        <translation>Police des &amp;notes</translation>
    </message>
    <message>
        <source>&amp;Lyrics font</source>
        <translation>Police des &amp;paroles</translation>
    </message>
    <message>
        <source>&amp;Bar # font</source>
        <translation>Police des n° de &amp;mesure</translation>
    </message>
    <message>
        <source>&amp;Staff name font</source>
        <translation>Police des noms de p&amp;ortée</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Notation font</source>
        <translation>Police de notation</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personnalisée...</translation>
    </message>
    <message>
        <source>Colored tablature</source>
        <translation>Tablature en couleurs</translation>
    </message>
</context>
<context>
    <name>CPrintOptPage4</name>
    <message>
        <source>Print Selection</source>
        <translation>Sélection d&apos;impression</translation>
    </message>
    <message>
        <source>Sections to be printed</source>
        <translation>Sections à imprimer</translation>
    </message>
    <message>
        <source>Sections not to be printed</source>
        <translation>Sections à ne pas imprimer</translation>
    </message>
</context>
<context>
    <name>CPrintOptPage5</name>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Footnote on &amp;1st page only</source>
        <translation>Note de bas de page sur la &amp;1re page seulement</translation>
    </message>
    <message>
        <source>Footnote to l&amp;eft</source>
        <translation>Note de bas de page à &amp;gauche</translation>
    </message>
    <message>
        <source>Footnote to r&amp;ight</source>
        <translation>Note de bas de page à d&amp;roite</translation>
    </message>
    <message>
        <source>Page number to &amp;left</source>
        <translation>Numéro de page à ga&amp;uche</translation>
    </message>
    <message>
        <source>Page number &amp;centered</source>
        <translation>Numéro de page &amp;centré</translation>
    </message>
    <message>
        <source>Page number to &amp;right</source>
        <translation>Numéro de page à &amp;droite</translation>
    </message>
    <message>
        <source>Page number on &amp;top</source>
        <translation>Numéro de page en &amp;haut</translation>
    </message>
    <message>
        <source>Editorial notes marked with letters</source>
        <translation>Notes éditoriales marquées par des lettres</translation>
    </message>
    <message>
        <source>Editorial notes all at the end</source>
        <translation>Notes éditoriales toutes à la fin</translation>
    </message>
    <message>
        <source>Footnote</source>
        <translation>Note de bas de page</translation>
    </message>
    <message>
        <source>Notes&apos; font size</source>
        <translation>Taille de police des notes</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Numéros de page</translation>
    </message>
    <message>
        <source>Page # string</source>
        <translation>Format du n° de page</translation>
    </message>
    <message>
        <source>First page number</source>
        <translation>Numéro de la première page</translation>
    </message>
    <message>
        <source>Page number font size</source>
        <translation>Taille de police des numéros</translation>
    </message>
    <message>
        <source>Gap between free text &amp;&amp; footnotes (mm)</source>
        <translation>Écart entre texte libre et notes (mm)</translation>
    </message>
</context>
<context>
    <name>CShowText</name>
    <message>
        <source>Annotations</source>
        <translation>Annotations</translation>
    </message>
</context>
<context>
    <name>CText</name>
    <message>
        <source>Add a &amp;blank page after the cover page</source>
        <translation>Ajouter une page &amp;blanche après la page de titre</translation>
    </message>
    <message>
        <source>Add a &amp;page break after the text</source>
        <translation>Ajouter un &amp;saut de page après le texte</translation>
    </message>
    <message>
        <source>Paste Special...</source>
        <translation>Collage spécial...</translation>
    </message>
    <message>
        <source>Insert Object...</source>
        <translation>Insérer un objet...</translation>
    </message>
    <message>
        <source>Object P&amp;roperties...</source>
        <translation>P&amp;ropriétés de l&apos;objet...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
</context>
<context>
    <name>CToc</name>
    <message>
        <source>Header of the Table of Contents</source>
        <translation>En-tête de la table des matières</translation>
    </message>
    <message>
        <source>Table entry font size (pt)</source>
        <translation>Taille des entrées de la table (pt)</translation>
    </message>
    <message>
        <source>&amp;Generate Table of Contents</source>
        <translation>&amp;Générer la table des matières</translation>
    </message>
    <message>
        <source>Include section &amp;subtitle</source>
        <translation>Inclure le &amp;sous-titre des sections</translation>
    </message>
    <message>
        <source>Table of Contents at &amp;end</source>
        <translation>Table des matières à la &amp;fin</translation>
    </message>
    <message>
        <source>&amp;Numbered entries</source>
        <translation>Entrées &amp;numérotées</translation>
    </message>
    <message>
        <source>Print in &amp;two columns</source>
        <translation>Imprimer sur &amp;deux colonnes</translation>
    </message>
    <message>
        <source>Add a &amp;blank page after TOC</source>
        <translation>Ajouter une page &amp;blanche après la table</translation>
    </message>
    <message>
        <source>&amp;Dotted leading lines</source>
        <translation>Points de &amp;conduite</translation>
    </message>
    <message>
        <source>S&amp;olid leading lines</source>
        <translation>Fi&amp;lets de conduite</translation>
    </message>
</context>
<context>
    <name>CTranscriptionOpt</name>
    <message>
        <source>&amp;Polyphonic transcription</source>
        <translation>Transcription &amp;polyphonique</translation>
    </message>
    <message>
        <source>Max &amp;two layers per staff</source>
        <translation>&amp;Deux voix au plus par portée</translation>
    </message>
    <message>
        <source>Import in a &amp;grand staff</source>
        <translation>Importer sur une double p&amp;ortée</translation>
    </message>
    <message>
        <source>Transcription Options</source>
        <translation>Options de transcription</translation>
    </message>
    <message>
        <source>Split note</source>
        <translation>Note de partage</translation>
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
        <translation>Options de la section...</translation>
    </message>
    <message>
        <source>Page &amp;&amp; Layout Options...</source>
        <translation>Options de page et de mise en page...</translation>
    </message>
    <message>
        <source>Print Selection...</source>
        <translation>Sélection d&apos;impression...</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Go to previous page</source>
        <translation>Aller à la page précédente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Go to next page</source>
        <translation>Aller à la page suivante</translation>
    </message>
    <message>
        <source>Toggle One/Two Pages display</source>
        <translation>Afficher une ou deux pages</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Increase magnification of preview page</source>
        <translation>Agrandir la page d&apos;aperçu</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Decrease magnification of preview page</source>
        <translation>Réduire la page d&apos;aperçu</translation>
    </message>
    <message>
        <source>Measure Displacement</source>
        <translation>Déplacement de mesures</translation>
    </message>
    <message>
        <source>Enable measure displacement mode</source>
        <translation>Activer le mode de déplacement des mesures</translation>
    </message>
    <message>
        <source>Recompute layout</source>
        <translation>Recalculer la mise en page</translation>
    </message>
    <message>
        <source>Recompute the document layout following the default parameters</source>
        <translation>Recalculer la mise en page du document selon les paramètres par défaut</translation>
    </message>
    <message>
        <source>Page &amp;Setup</source>
        <translation>Mi&amp;se en page</translation>
    </message>
    <message>
        <source>Change the printing options</source>
        <translation>Modifier les options d&apos;impression</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Imprimer le document</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close Print Preview</source>
        <translation>Fermer l&apos;aperçu avant impression</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close Tab</source>
        <translation>Fermer l&apos;onglet</translation>
    </message>
</context>
<context>
    <name>CommandCatalog</name>
    <message>
        <source>Keys Only</source>
        <translation>Touches seules</translation>
    </message>
</context>
<context>
    <name>CustomizeDialog</name>
    <message>
        <source>Customize</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barres d&apos;outils</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Command</source>
        <translation type="vanished">Commande</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="vanished">Touches</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Keys Only</source>
        <translation type="vanished">Touches seules</translation>
    </message>
    <message>
        <source>A double click in the edit window runs:</source>
        <translation>Un double-clic dans la fenêtre d&apos;édition exécute&#xa0;:</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(rien)</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nouvelle...</translation>
    </message>
    <message>
        <source>Ren&amp;ame...</source>
        <translation>Reno&amp;mmer...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>Réini&amp;tialiser</translation>
    </message>
    <message>
        <source>&amp;Toolbars:</source>
        <translation>&amp;Barres d&apos;outils&#xa0;:</translation>
    </message>
    <message>
        <source>Custom %1</source>
        <translation>Personnalisée %1</translation>
    </message>
    <message>
        <source>New Toolbar</source>
        <translation>Nouvelle barre d&apos;outils</translation>
    </message>
    <message>
        <source>Toolbar &amp;name:</source>
        <translation>&amp;Nom de la barre&#xa0;:</translation>
    </message>
    <message>
        <source>Rename Toolbar</source>
        <translation>Renommer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Delete the toolbar &quot;%1&quot;?</source>
        <translation>Supprimer la barre d&apos;outils «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Drag a command onto any toolbar to add its button there. Drag a button along a toolbar to move it, or off the toolbars to remove it. Without this window, hold Alt while you drag a button.</source>
        <translation>Faites glisser une commande sur une barre d&apos;outils pour y ajouter son bouton. Faites glisser un bouton le long d&apos;une barre pour le déplacer, ou hors des barres pour le retirer. Sans cette fenêtre, maintenez Alt pendant que vous faites glisser un bouton.</translation>
    </message>
    <message>
        <source>C&amp;ategories:</source>
        <translation>C&amp;atégories&#xa0;:</translation>
    </message>
    <message>
        <source>Co&amp;mmands:</source>
        <translation>C&amp;ommandes&#xa0;:</translation>
    </message>
    <message>
        <source>A&amp;ssign</source>
        <translation>A&amp;ffecter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Reset A&amp;ll</source>
        <translation>Tout réinitia&amp;liser</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>Caté&amp;gorie&#xa0;:</translation>
    </message>
    <message>
        <source>C&amp;urrent keys:</source>
        <translation>Touches a&amp;ctuelles&#xa0;:</translation>
    </message>
    <message>
        <source>Press &amp;new shortcut key:</source>
        <translation>Nou&amp;veau raccourci&#xa0;:</translation>
    </message>
    <message>
        <source>Currently assigned to: %1</source>
        <translation>Actuellement affecté à&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is assigned to &quot;%2&quot;.
Assign it to &quot;%3&quot; instead?</source>
        <translation>%1 est affecté à «&#xa0;%2&#xa0;».
L&apos;affecter plutôt à «&#xa0;%3&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Give every command its keys out of the box again?
The keys you assigned are lost.</source>
        <translation>Rendre à chaque commande ses touches d&apos;origine&#xa0;?
Les touches que vous avez affectées seront perdues.</translation>
    </message>
</context>
<context>
    <name>EditWindowKeys</name>
    <message>
        <source>Previous or Next Column</source>
        <translation>Colonne précédente ou suivante</translation>
    </message>
    <message>
        <source>Right on a measure&apos;s last column goes just past it, where a note typed adds a column; pressed again, it goes to the next measure</source>
        <translation>Droite sur la dernière colonne d&apos;une mesure va juste après elle, où une note tapée ajoute une colonne ; pressée de nouveau, elle passe à la mesure suivante</translation>
    </message>
    <message>
        <source>Line or Step Above or Below</source>
        <translation>Ligne ou degré au-dessus ou en dessous</translation>
    </message>
    <message>
        <source>Within the staff: the lines of a tablature staff and its rhythm line, the steps of a staff-notation staff; a click moves the caret to another staff</source>
        <translation>À l&apos;intérieur de la portée : les lignes d&apos;une portée de tablature et sa ligne rythmique, les degrés d&apos;une portée mensurale ; un clic place le curseur sur une autre portée</translation>
    </message>
    <message>
        <source>Next Measure</source>
        <translation>Mesure suivante</translation>
    </message>
    <message>
        <source>On the last measure, a new measure is added</source>
        <translation>Sur la dernière mesure, une nouvelle mesure est ajoutée</translation>
    </message>
    <message>
        <source>Note on a Tablature Staff</source>
        <translation>Note sur une portée de tablature</translation>
    </message>
    <message>
        <source>digits or letters</source>
        <translation>chiffres ou lettres</translation>
    </message>
    <message>
        <source>The fret on the caret&apos;s course, as the tablature style writes it; the caret stays in its column. On the rhythm line a digit writes the rhythm sign</source>
        <translation>La touche sur le chœur du curseur, comme le style de tablature l&apos;écrit ; le curseur reste dans sa colonne. Sur la ligne rythmique, un chiffre écrit le signe rythmique</translation>
    </message>
    <message>
        <source>Note on a Staff-Notation Staff</source>
        <translation>Note sur une portée mensurale</translation>
    </message>
    <message>
        <source>digits</source>
        <translation>chiffres</translation>
    </message>
    <message>
        <source>A note of that value (1 semibreve, 2 minim, 3 crotchet, ...) at the caret&apos;s step. At the end of a measure the caret moves past the new note by itself, ready for the next one: Right then goes to the next measure</source>
        <translation>Une note de cette valeur (1 semi-brève, 2 minime, 3 semi-minime, ...) sur le degré du curseur. À la fin d&apos;une mesure, le curseur passe de lui-même après la nouvelle note, prêt pour la suivante : Droite passe alors à la mesure suivante</translation>
    </message>
    <message>
        <source>Next or Previous Syllable</source>
        <translation>Syllabe suivante ou précédente</translation>
    </message>
    <message>
        <source>With the lyrics editor open (Edit &gt; Staves &gt; Edit Lyrics); Tab and Enter are typed into the syllable</source>
        <translation>L&apos;éditeur de paroles ouvert (Édition &gt; Portées &gt; Éditer les paroles) ; Tab et Entrée s&apos;écrivent dans la syllabe</translation>
    </message>
    <message>
        <source>In the Edit Window</source>
        <translation>Dans la fenêtre d&apos;édition</translation>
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
        <translation>Italique</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Gras italique</translation>
    </message>
    <message>
        <source>Western</source>
        <translation>Occidental</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamien</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hébreu</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Balte</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cyrillique</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thaï</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Europe centrale</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Police&#xa0;:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>St&amp;yle&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Barré</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Sc&amp;ript:</source>
        <translation>É&amp;criture&#xa0;:</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Open in Browser</source>
        <translation>&amp;Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Velmaro Help</source>
        <translation>Aide de Velmaro</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>KeyboardMapDialog</name>
    <message>
        <source>Keyboard Map</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Command, key or description</source>
        <translation>Commande, touche ou description</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Ca&amp;talog...</source>
        <translation>Ca&amp;talogue...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>Page Set&amp;up...</source>
        <translation>&amp;Mise en page...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>S&amp;ections</source>
        <translation>S&amp;ections</translation>
    </message>
    <message>
        <source>&amp;Add New Section</source>
        <translation>&amp;Ajouter une section</translation>
    </message>
    <message>
        <source>&amp;Insert New Section</source>
        <translation>&amp;Insérer une section</translation>
    </message>
    <message>
        <source>&amp;Delete Section</source>
        <translation>&amp;Supprimer la section</translation>
    </message>
    <message>
        <source>&amp;Reorder Sections...</source>
        <translation>&amp;Réordonner les sections...</translation>
    </message>
    <message>
        <source>&amp;Copy Section</source>
        <translation>&amp;Copier la section</translation>
    </message>
    <message>
        <source>Copy Sections in a &amp;New Document...</source>
        <translation>Copier des sections dans un &amp;nouveau document...</translation>
    </message>
    <message>
        <source>Text at &amp;Beginning of Section...</source>
        <translation>Texte au &amp;début de la section...</translation>
    </message>
    <message>
        <source>Text at &amp;End of Section...</source>
        <translation>Texte à la &amp;fin de la section...</translation>
    </message>
    <message>
        <source>Add &amp;Tablature Staff</source>
        <translation>Ajouter une portée de &amp;tablature</translation>
    </message>
    <message>
        <source>Add &amp;Mensural Staff</source>
        <translation>Ajouter une portée &amp;mensurale</translation>
    </message>
    <message>
        <source>&amp;Delete Staff</source>
        <translation>&amp;Supprimer la portée</translation>
    </message>
    <message>
        <source>&amp;Group Staves...</source>
        <translation>&amp;Grouper les portées...</translation>
    </message>
    <message>
        <source>Add &amp;Layer</source>
        <translation>Ajouter une &amp;voix</translation>
    </message>
    <message>
        <source>D&amp;elete Layer</source>
        <translation>Supprimer la v&amp;oix</translation>
    </message>
    <message>
        <source>&amp;Measures</source>
        <translation>&amp;Mesures</translation>
    </message>
    <message>
        <source>&amp;Insert New Measure</source>
        <translation>&amp;Insérer une mesure</translation>
    </message>
    <message>
        <source>&amp;Delete Measure</source>
        <translation>&amp;Supprimer la mesure</translation>
    </message>
    <message>
        <source>&amp;Join To Left Measure</source>
        <translation>&amp;Joindre à la mesure de gauche</translation>
    </message>
    <message>
        <source>&amp;Split Measure</source>
        <translation>&amp;Diviser la mesure</translation>
    </message>
    <message>
        <source>Re&amp;beam Notes</source>
        <translation>Recalculer les li&amp;gatures</translation>
    </message>
    <message>
        <source>&amp;Fill Rhythmic Values</source>
        <translation>Compléter les valeurs r&amp;ythmiques</translation>
    </message>
    <message>
        <source>Clea&amp;n Rhythmic Values</source>
        <translation>&amp;Nettoyer les valeurs rythmiques</translation>
    </message>
    <message>
        <source>Rhythmic Sign &amp;on Main Beat</source>
        <translation>&amp;Signe rythmique sur le temps fort</translation>
    </message>
    <message>
        <source>T&amp;ranspose Staff...</source>
        <translation>T&amp;ransposer la portée...</translation>
    </message>
    <message>
        <source>Transpose &amp;Section...</source>
        <translation>Transposer la &amp;section...</translation>
    </message>
    <message>
        <source>Cover page...</source>
        <translation>Page de titre...</translation>
    </message>
    <message>
        <source>Preface...</source>
        <translation>Préface...</translation>
    </message>
    <message>
        <source>Postscript...</source>
        <translation>Postface...</translation>
    </message>
    <message>
        <source>Table of Contents...</source>
        <translation>Table des matières...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Aff&amp;ichage</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Barres d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Main Toolbar</source>
        <translation>Barre &amp;principale</translation>
    </message>
    <message>
        <source>&amp;Playback Toolbar</source>
        <translation>Barre de &amp;lecture</translation>
    </message>
    <message>
        <source>&amp;Customize...</source>
        <translation>Per&amp;sonnaliser...</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>&amp;Measure Attributes Box</source>
        <translation>Attributs de &amp;mesure</translation>
    </message>
    <message>
        <source>&amp;Note Attributes Box</source>
        <translation>Attributs de &amp;note</translation>
    </message>
    <message>
        <source>&amp;Previous Section</source>
        <translation>Section &amp;précédente</translation>
    </message>
    <message>
        <source>Ne&amp;xt Section</source>
        <translation>Section &amp;suivante</translation>
    </message>
    <message>
        <source>&amp;Go To Measure...</source>
        <translation>A&amp;ller à la mesure...</translation>
    </message>
    <message>
        <source>Previous St&amp;aff</source>
        <translation>Portée pr&amp;écédente</translation>
    </message>
    <message>
        <source>Next &amp;Layer</source>
        <translation>Vo&amp;ix suivante</translation>
    </message>
    <message>
        <source>Previous La&amp;yer</source>
        <translation>Voix précé&amp;dente</translation>
    </message>
    <message>
        <source>&amp;Reduce Font Dimension</source>
        <translation>&amp;Réduire la police</translation>
    </message>
    <message>
        <source>&amp;Enlarge Font Dimension</source>
        <translation>&amp;Agrandir la police</translation>
    </message>
    <message>
        <source>&amp;Transcribe</source>
        <translation>&amp;Transcrire</translation>
    </message>
    <message>
        <source>&amp;Tablature to Mensural...</source>
        <translation>De la &amp;tablature au mensural...</translation>
    </message>
    <message>
        <source>&amp;Mensural to Tablature...</source>
        <translation>Du &amp;mensural à la tablature...</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Lecture</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>Pa&amp;use</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Continuous &amp;Repeat</source>
        <translation>&amp;Répétition continue</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Section &amp;Options...</source>
        <translation>&amp;Options de la section...</translation>
    </message>
    <message>
        <source>&amp;Page &amp;&amp; Layout Options...</source>
        <translation>Options de &amp;page et de mise en page...</translation>
    </message>
    <message>
        <source>&amp;Tablature &amp;&amp; Notation Style...</source>
        <translation>Style de &amp;tablature et de notation...</translation>
    </message>
    <message>
        <source>&amp;Fonts...</source>
        <translation>Pol&amp;ices...</translation>
    </message>
    <message>
        <source>&amp;Alternative Tablature symbols...</source>
        <translation>Symboles de tablature &amp;alternatifs...</translation>
    </message>
    <message>
        <source>&amp;MIDI Options...</source>
        <translation>Options &amp;MIDI...</translation>
    </message>
    <message>
        <source>MIDI &amp;Device...</source>
        <translation>Pé&amp;riphérique MIDI...</translation>
    </message>
    <message>
        <source>Page &amp;Editing Mode</source>
        <translation>Mode d&apos;é&amp;dition de page</translation>
    </message>
    <message>
        <source>Full Page &amp;View</source>
        <translation>Pa&amp;ge entière</translation>
    </message>
    <message>
        <source>Full &amp;Width View</source>
        <translation>Pleine &amp;largeur</translation>
    </message>
    <message>
        <source>Paper &amp;Background</source>
        <translation>&amp;Fond papier</translation>
    </message>
    <message>
        <source>Edit Window &amp;Colours...</source>
        <translation>&amp;Couleurs de la fenêtre...</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>Lang&amp;ue...</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;Duplicate Window</source>
        <translation>&amp;Dupliquer la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Keyboard Map...</source>
        <translation>Raccourcis &amp;clavier...</translation>
    </message>
    <message>
        <source>&amp;About Velmaro...</source>
        <translation>À &amp;propos de Velmaro...</translation>
    </message>
    <message>
        <source>Velmaro Toolbar</source>
        <translation>Barre d&apos;outils Velmaro</translation>
    </message>
    <message>
        <source>Velmaro Playback Toolbar</source>
        <translation>Barre de lecture Velmaro</translation>
    </message>
    <message>
        <source>Save Se&amp;lection as SVG...</source>
        <translation>Enregistrer la sé&amp;lection en SVG...</translation>
    </message>
    <message>
        <source>&amp;Extract Parts...</source>
        <translation>E&amp;xtraire les parties...</translation>
    </message>
    <message>
        <source>P&amp;rinter Setup...</source>
        <translation>&amp;Configuration de l&apos;imprimante...</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Set Selection...</source>
        <translation>Définir la sé&amp;lection...</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Insert File...</source>
        <translation>Insérer un &amp;fichier...</translation>
    </message>
    <message>
        <source>Section Ann&amp;otations...</source>
        <translation>Ann&amp;otations de la section...</translation>
    </message>
    <message>
        <source>Sta&amp;ves</source>
        <translation>&amp;Portées</translation>
    </message>
    <message>
        <source>Me&amp;rge Staves</source>
        <translation>&amp;Fusionner les portées</translation>
    </message>
    <message>
        <source>E&amp;xplode Staff</source>
        <translation>É&amp;clater la portée</translation>
    </message>
    <message>
        <source>Edit Lyrics</source>
        <translation>Éditer les paroles</translation>
    </message>
    <message>
        <source>Add Staff Picture...</source>
        <translation>Ajouter une image de portée...</translation>
    </message>
    <message>
        <source>Delete Staff Picture</source>
        <translation>Supprimer l&apos;image de portée</translation>
    </message>
    <message>
        <source>&amp;Layers</source>
        <translation>Vo&amp;ix</translation>
    </message>
    <message>
        <source>Exchange with Layer #&amp;1</source>
        <translation>Échanger avec la voix n° &amp;1</translation>
    </message>
    <message>
        <source>Exchange with Layer #&amp;2</source>
        <translation>Échanger avec la voix n° &amp;2</translation>
    </message>
    <message>
        <source>Exchange with Layer #&amp;3</source>
        <translation>Échanger avec la voix n° &amp;3</translation>
    </message>
    <message>
        <source>Exchange with Layer #&amp;4</source>
        <translation>Échanger avec la voix n° &amp;4</translation>
    </message>
    <message>
        <source>Auto Rebeam</source>
        <translation>Ligatures automatiques</translation>
    </message>
    <message>
        <source>Replace Notes</source>
        <translation>Remplacer les notes</translation>
    </message>
    <message>
        <source>&amp;Double Rhythmic Values</source>
        <translation>&amp;Doubler les valeurs rythmiques</translation>
    </message>
    <message>
        <source>&amp;Half Rhythmic Values</source>
        <translation>Diviser par deu&amp;x les valeurs rythmiques</translation>
    </message>
    <message>
        <source>Notation One Octave Hi&amp;gher</source>
        <translation>Notation une octave plus &amp;haut</translation>
    </message>
    <message>
        <source>Notation One Octave Lo&amp;wer</source>
        <translation>Notation une octave plus &amp;bas</translation>
    </message>
    <message>
        <source>Colored Tablature Signs</source>
        <translation>Signes de tablature en couleurs</translation>
    </message>
    <message>
        <source>Verif&amp;y Measure Length</source>
        <translation>&amp;Vérifier la durée des mesures</translation>
    </message>
    <message>
        <source>Auto Verify Measure Length</source>
        <translation>Vérification automatique de la durée des mesures</translation>
    </message>
    <message>
        <source>Default Measure Layout</source>
        <translation>Disposition de mesure par défaut</translation>
    </message>
    <message>
        <source>Measure Displacement Mode</source>
        <translation>Mode de déplacement des mesures</translation>
    </message>
    <message>
        <source>Delete Chord Displacements</source>
        <translation>Supprimer les décalages d&apos;accords</translation>
    </message>
    <message>
        <source>Go To Se&amp;ction...</source>
        <translation>Aller à la s&amp;ection...</translation>
    </message>
    <message>
        <source>Next Sta&amp;ff</source>
        <translation>Portée sui&amp;vante</translation>
    </message>
    <message>
        <source>&amp;Highlight Active Layer</source>
        <translation>Mettre en évidence la voix a&amp;ctive</translation>
    </message>
    <message>
        <source>View Hi&amp;dden Notes</source>
        <translation>Afficher les notes cac&amp;hées</translation>
    </message>
    <message>
        <source>Show All Sta&amp;ves</source>
        <translation>Afficher toutes les p&amp;ortées</translation>
    </message>
    <message>
        <source>H&amp;ide Staff</source>
        <translation>Mas&amp;quer la portée</translation>
    </message>
    <message>
        <source>&amp;Change Instrument...</source>
        <translation>&amp;Changer d&apos;instrument...</translation>
    </message>
    <message>
        <source>Play Repeat Si&amp;gns</source>
        <translation>&amp;Jouer les reprises</translation>
    </message>
    <message>
        <source>Play Sections in &amp;Sequence</source>
        <translation>Jouer les sections à la &amp;suite</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next Printed Line</source>
        <translation>Ligne imprimée suivante</translation>
    </message>
    <message>
        <source>Previous Printed Line</source>
        <translation>Ligne imprimée précédente</translation>
    </message>
    <message>
        <source>MIDI Tempo</source>
        <translation>Tempo MIDI</translation>
    </message>
    <message>
        <source>Go to Start</source>
        <translation>Aller au début</translation>
    </message>
    <message>
        <source>Go to End</source>
        <translation>Aller à la fin</translation>
    </message>
    <message>
        <source>Move Note to Next Column</source>
        <translation>Déplacer la note à la colonne suivante</translation>
    </message>
    <message>
        <source>Move Note to Previous Column</source>
        <translation>Déplacer la note à la colonne précédente</translation>
    </message>
    <message>
        <source>Move Note to Line Above</source>
        <translation>Déplacer la note sur la ligne au-dessus</translation>
    </message>
    <message>
        <source>Move Note to Line Below</source>
        <translation>Déplacer la note sur la ligne en dessous</translation>
    </message>
    <message>
        <source>Insert Column</source>
        <translation>Insérer une colonne</translation>
    </message>
    <message>
        <source>Move Note Down</source>
        <translation>Descendre la note</translation>
    </message>
    <message>
        <source>Move Note Up</source>
        <translation>Monter la note</translation>
    </message>
    <message>
        <source>Move Staff Up</source>
        <translation>Monter la portée</translation>
    </message>
    <message>
        <source>Move Staff Down</source>
        <translation>Descendre la portée</translation>
    </message>
    <message>
        <source>Shift Notes Right</source>
        <translation>Décaler les notes à droite</translation>
    </message>
    <message>
        <source>Shift Notes Left</source>
        <translation>Décaler les notes à gauche</translation>
    </message>
    <message>
        <source>Displace Chord Left</source>
        <translation>Déplacer l&apos;accord à gauche</translation>
    </message>
    <message>
        <source>Displace Chord Right</source>
        <translation>Déplacer l&apos;accord à droite</translation>
    </message>
    <message>
        <source>Displace Chord Left in Time</source>
        <translation>Déplacer l&apos;accord à gauche dans le temps</translation>
    </message>
    <message>
        <source>Displace Chord Right in Time</source>
        <translation>Déplacer l&apos;accord à droite dans le temps</translation>
    </message>
    <message>
        <source>Se&amp;lect All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>S&amp;ections...</source>
        <translation>S&amp;ections...</translation>
    </message>
    <message>
        <source>&amp;Add New Section...</source>
        <translation>&amp;Ajouter une section...</translation>
    </message>
    <message>
        <source>&amp;Insert New Section...</source>
        <translation>&amp;Insérer une section...</translation>
    </message>
    <message>
        <source>Copy Section</source>
        <translation>Copier la section</translation>
    </message>
    <message>
        <source>Section A&amp;nnotations...</source>
        <translation>A&amp;nnotations de la section...</translation>
    </message>
    <message>
        <source>Sta&amp;ves...</source>
        <translation>&amp;Portées...</translation>
    </message>
    <message>
        <source>&amp;Explode Staff</source>
        <translation>&amp;Éclater la portée</translation>
    </message>
    <message>
        <source>Edit Lyrics on Page</source>
        <translation>Éditer les paroles sur la page</translation>
    </message>
    <message>
        <source>La&amp;yers...</source>
        <translation>&amp;Voix...</translation>
    </message>
    <message>
        <source>&amp;Add Layer</source>
        <translation>&amp;Ajouter une voix</translation>
    </message>
    <message>
        <source>&amp;Delete Layer</source>
        <translation>&amp;Supprimer la voix</translation>
    </message>
    <message>
        <source>Exchange with Layer #1</source>
        <translation>Échanger avec la voix n° 1</translation>
    </message>
    <message>
        <source>Exchange with Layer #2</source>
        <translation>Échanger avec la voix n° 2</translation>
    </message>
    <message>
        <source>Exchange with Layer #3</source>
        <translation>Échanger avec la voix n° 3</translation>
    </message>
    <message>
        <source>Exchange with Layer #4</source>
        <translation>Échanger avec la voix n° 4</translation>
    </message>
    <message>
        <source>&amp;Bars...</source>
        <translation>&amp;Mesures...</translation>
    </message>
    <message>
        <source>&amp;Insert New Bar</source>
        <translation>&amp;Insérer une mesure</translation>
    </message>
    <message>
        <source>&amp;Delete Bar</source>
        <translation>&amp;Supprimer la mesure</translation>
    </message>
    <message>
        <source>&amp;Join To Left Bar</source>
        <translation>&amp;Joindre à la mesure de gauche</translation>
    </message>
    <message>
        <source>&amp;Split Bar</source>
        <translation>&amp;Diviser la mesure</translation>
    </message>
    <message>
        <source>&amp;Rebeam Notes</source>
        <translation>&amp;Recalculer les ligatures</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>En &amp;cascade</translation>
    </message>
    <message>
        <source>&amp;Tile Horizontally</source>
        <translation>Mosaïque &amp;horizontale</translation>
    </message>
    <message>
        <source>Tile &amp;Vertically</source>
        <translation>Mosaïque &amp;verticale</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Réorganiser les icônes</translation>
    </message>
    <message>
        <source>&amp;Manage Windows...</source>
        <translation>&amp;Gérer les fenêtres...</translation>
    </message>
    <message>
        <source>P&amp;lay</source>
        <translation>&amp;Lecture</translation>
    </message>
</context>
<context>
    <name>ManageWindowsDialog</name>
    <message>
        <source>&amp;Activate</source>
        <translation>&amp;Activer</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Close Window(s)</source>
        <translation>&amp;Fermer les fenêtres</translation>
    </message>
    <message>
        <source>Manage Windows</source>
        <translation>Gérer les fenêtres</translation>
    </message>
</context>
<context>
    <name>MidiProgramNames</name>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation>Piano à queue acoustique</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>Piano acoustique brillant</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>Piano à queue électrique</translation>
    </message>
    <message>
        <source>Honky-Tonk Piano</source>
        <translation>Piano bastringue</translation>
    </message>
    <message>
        <source>Piano Rhodes</source>
        <translation>Piano électrique Rhodes</translation>
    </message>
    <message>
        <source>Chorused Piano</source>
        <translation>Piano avec chorus</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Clavecin</translation>
    </message>
    <message>
        <source>Clavinet</source>
        <translation>Clavinet</translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation>Célesta</translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation>Jeu de timbres</translation>
    </message>
    <message>
        <source>Carillon</source>
        <translation>Carillon</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibraphone</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Xylophone</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>Cloches tubulaires</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Tympanon</translation>
    </message>
    <message>
        <source>Hammond Organ</source>
        <translation>Orgue Hammond</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Orgue percussif</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Orgue rock</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Orgue d&apos;église</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Harmonium</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Accordéon</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Harmonica</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Accordéon tango</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Guitare acoustique (nylon)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>Guitare acoustique (acier)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>Guitare électrique (jazz)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>Guitare électrique (son clair)</translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation>Guitare électrique (étouffée)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Guitare saturée</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Guitare avec distorsion</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Harmoniques de guitare</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>Basse acoustique</translation>
    </message>
    <message>
        <source>Electric Bass (fingered)</source>
        <translation>Basse électrique (doigts)</translation>
    </message>
    <message>
        <source>Electric Bass (picked)</source>
        <translation>Basse électrique (médiator)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Basse sans frettes</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Basse slap 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Basse slap 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Basse synthé 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Basse synthé 2</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violon</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Violoncelle</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>Contrebasse</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Cordes en trémolo</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Cordes en pizzicato</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Harpe</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Timbales</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Ensemble de cordes 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Ensemble de cordes 2</translation>
    </message>
    <message>
        <source>Synth Strings 1</source>
        <translation>Cordes synthé 1</translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation>Cordes synthé 2</translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>Chœur « aah »</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>Voix « ooh »</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>Voix synthé</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Coup d&apos;orchestre</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trompette</translation>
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
        <translation>Trompette bouchée</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Cor d&apos;harmonie</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Section de cuivres</translation>
    </message>
    <message>
        <source>Synth Brass 1</source>
        <translation>Cuivres synthé 1</translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation>Cuivres synthé 2</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Saxophone soprano</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Saxophone alto</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Saxophone ténor</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Saxophone baryton</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Hautbois</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Cor anglais</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Basson</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Clarinette</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Petite flûte</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Flûte</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Flûte à bec</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Flûte de Pan</translation>
    </message>
    <message>
        <source>Blown Bottle</source>
        <translation>Bouteille soufflée</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Sifflet</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Ocarina</translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation>Solo 1 (carré)</translation>
    </message>
    <message>
        <source>Lead 2 (sawtooth)</source>
        <translation>Solo 2 (dents de scie)</translation>
    </message>
    <message>
        <source>Lead 3 (calliope)</source>
        <translation>Solo 3 (calliope)</translation>
    </message>
    <message>
        <source>Lead 4 (chiff)</source>
        <translation>Solo 4 (chiff)</translation>
    </message>
    <message>
        <source>Lead 5 (charang)</source>
        <translation>Solo 5 (charang)</translation>
    </message>
    <message>
        <source>Lead 6 (voice)</source>
        <translation>Solo 6 (voix)</translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation>Solo 7 (quintes)</translation>
    </message>
    <message>
        <source>Lead 8 (bass + lead)</source>
        <translation>Solo 8 (basse + solo)</translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation>Nappe 1 (new age)</translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation>Nappe 2 (chaude)</translation>
    </message>
    <message>
        <source>Pad 3 (polysynth)</source>
        <translation>Nappe 3 (polysynthé)</translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation>Nappe 4 (chœur)</translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation>Nappe 5 (archet)</translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation>Nappe 6 (métallique)</translation>
    </message>
    <message>
        <source>Pad 7 (halo)</source>
        <translation>Nappe 7 (halo)</translation>
    </message>
    <message>
        <source>Pad 8 (sweep)</source>
        <translation>Nappe 8 (balayage)</translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation>Effet 1 (pluie)</translation>
    </message>
    <message>
        <source>FX 2 (soundtrack)</source>
        <translation>Effet 2 (bande-son)</translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation>Effet 3 (cristal)</translation>
    </message>
    <message>
        <source>FX 4 (atmosphere)</source>
        <translation>Effet 4 (atmosphère)</translation>
    </message>
    <message>
        <source>FX 5 (brightness)</source>
        <translation>Effet 5 (brillance)</translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation>Effet 6 (gobelins)</translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation>Effet 7 (échos)</translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation>Effet 8 (science-fiction)</translation>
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
        <translation>Cornemuse</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Violon populaire</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shehnai</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>Clochette</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogo</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Tambours d&apos;acier</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Bloc de bois</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Tambour taiko</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Tom mélodique</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>Batterie synthé</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Cymbale inversée</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Bruit de frettes</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Bruit de souffle</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Bord de mer</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Chant d&apos;oiseau</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Sonnerie de téléphone</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Hélicoptère</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Applaudissements</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Coup de feu</translation>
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
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>NoteAttribButton</name>
    <message>
        <source>Sharp-like double cross</source>
        <translation>Double croix en dièse</translation>
    </message>
    <message>
        <source>Plus sign</source>
        <translation>Signe plus</translation>
    </message>
    <message>
        <source>Diagonal cross</source>
        <translation>Croix oblique</translation>
    </message>
    <message>
        <source>Comma below</source>
        <translation>Virgule en dessous</translation>
    </message>
    <message>
        <source>Raised comma</source>
        <translation>Virgule haute</translation>
    </message>
    <message>
        <source>Arc below</source>
        <translation>Arc en dessous</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Parenthèse gauche</translation>
    </message>
    <message>
        <source>Caret pointing up</source>
        <translation>Chevron vers le haut</translation>
    </message>
    <message>
        <source>Caret pointing down</source>
        <translation>Chevron vers le bas</translation>
    </message>
    <message>
        <source>Tilde</source>
        <translation>Tilde</translation>
    </message>
    <message>
        <source>Slash between two dots</source>
        <translation>Barre oblique entre deux points</translation>
    </message>
    <message>
        <source>Double cross of diagonal strokes</source>
        <translation>Double croix de traits obliques</translation>
    </message>
    <message>
        <source>Short rising stroke</source>
        <translation>Court trait montant</translation>
    </message>
    <message>
        <source>Asterisk</source>
        <translation>Astérisque</translation>
    </message>
    <message>
        <source>Vertical stroke with a short bar on its left</source>
        <translation>Trait vertical avec une courte barre à gauche</translation>
    </message>
    <message>
        <source>One dot</source>
        <translation>Un point</translation>
    </message>
    <message>
        <source>Two dots one above the other</source>
        <translation>Deux points superposés</translation>
    </message>
    <message>
        <source>Three dots in a triangle</source>
        <translation>Trois points en triangle</translation>
    </message>
    <message>
        <source>Four dots in a square</source>
        <translation>Quatre points en carré</translation>
    </message>
    <message>
        <source>Two dots side by side</source>
        <translation>Deux points côte à côte</translation>
    </message>
    <message>
        <source>Digit 2 drawn in dots</source>
        <translation>Chiffre 2 en points</translation>
    </message>
    <message>
        <source>Digit 4 drawn in dots</source>
        <translation>Chiffre 4 en points</translation>
    </message>
    <message>
        <source>Digit 5 drawn in dots</source>
        <translation>Chiffre 5 en points</translation>
    </message>
    <message>
        <source>Digit 6 drawn in dots</source>
        <translation>Chiffre 6 en points</translation>
    </message>
    <message>
        <source>Remove the ornament</source>
        <translation>Supprimer l&apos;ornement</translation>
    </message>
    <message>
        <source>Ornament to the other side of the letter</source>
        <translation>Ornement de l&apos;autre côté de la lettre</translation>
    </message>
    <message>
        <source>Trill</source>
        <translation>Trille</translation>
    </message>
    <message>
        <source>Short wavy line</source>
        <translation>Courte ligne ondulée</translation>
    </message>
    <message>
        <source>Mordent</source>
        <translation>Mordant</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Gruppetto</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Accent</translation>
    </message>
    <message>
        <source>Wedge opening upwards</source>
        <translation>Coin ouvert vers le haut</translation>
    </message>
    <message>
        <source>Wedge opening downwards</source>
        <translation>Coin ouvert vers le bas</translation>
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
        <translation>Supprimer le signe</translation>
    </message>
    <message>
        <source>Sign to the other side of the note</source>
        <translation>Signe de l&apos;autre côté de la note</translation>
    </message>
    <message>
        <source>Left-hand finger 1</source>
        <translation>Main gauche&#xa0;: doigt 1</translation>
    </message>
    <message>
        <source>Left-hand finger 2</source>
        <translation>Main gauche&#xa0;: doigt 2</translation>
    </message>
    <message>
        <source>Left-hand finger 3</source>
        <translation>Main gauche&#xa0;: doigt 3</translation>
    </message>
    <message>
        <source>Left-hand finger 4</source>
        <translation>Main gauche&#xa0;: doigt 4</translation>
    </message>
    <message>
        <source>Right hand: stroke</source>
        <translation>Main droite&#xa0;: trait</translation>
    </message>
    <message>
        <source>Right hand: one dot</source>
        <translation>Main droite&#xa0;: un point</translation>
    </message>
    <message>
        <source>Right hand: two dots</source>
        <translation>Main droite&#xa0;: deux points</translation>
    </message>
    <message>
        <source>Right hand: three dots</source>
        <translation>Main droite&#xa0;: trois points</translation>
    </message>
    <message>
        <source>Remove the fingering</source>
        <translation>Supprimer le doigté</translation>
    </message>
    <message>
        <source>Left-hand finger 0</source>
        <translation>Main gauche&#xa0;: doigt 0</translation>
    </message>
    <message>
        <source>Left hand: small circle</source>
        <translation>Main gauche&#xa0;: petit cercle</translation>
    </message>
    <message>
        <source>Right hand: p</source>
        <translation>Main droite&#xa0;: p</translation>
    </message>
    <message>
        <source>Right hand: i</source>
        <translation>Main droite&#xa0;: i</translation>
    </message>
    <message>
        <source>Right hand: m</source>
        <translation>Main droite&#xa0;: m</translation>
    </message>
    <message>
        <source>Right hand: a</source>
        <translation>Main droite&#xa0;: a</translation>
    </message>
    <message>
        <source>Slur above</source>
        <translation>Liaison au-dessus</translation>
    </message>
    <message>
        <source>Slur below</source>
        <translation>Liaison en dessous</translation>
    </message>
    <message>
        <source>Triplet slur above</source>
        <translation>Liaison de triolet au-dessus</translation>
    </message>
    <message>
        <source>Slanting line</source>
        <translation>Ligne oblique</translation>
    </message>
    <message>
        <source>Move the end of a span</source>
        <translation>Déplacer l&apos;extrémité d&apos;une liaison</translation>
    </message>
    <message>
        <source>Change the curvature of a span</source>
        <translation>Modifier la courbure d&apos;une liaison</translation>
    </message>
    <message>
        <source>Left square bracket</source>
        <translation>Crochet gauche</translation>
    </message>
    <message>
        <source>Right square bracket</source>
        <translation>Crochet droit</translation>
    </message>
    <message>
        <source>Remove a span</source>
        <translation>Supprimer une liaison</translation>
    </message>
    <message>
        <source>Curved vertical bracket</source>
        <translation>Accolade verticale courbe</translation>
    </message>
    <message>
        <source>Straight vertical line</source>
        <translation>Ligne verticale droite</translation>
    </message>
    <message>
        <source>Triplet slur below</source>
        <translation>Liaison de triolet en dessous</translation>
    </message>
    <message>
        <source>Diminuendo fork</source>
        <translation>Soufflet de diminuendo</translation>
    </message>
    <message>
        <source>Crescendo fork</source>
        <translation>Soufflet de crescendo</translation>
    </message>
    <message>
        <source>Square bracket above</source>
        <translation>Crochet au-dessus</translation>
    </message>
    <message>
        <source>String 0 in a circle</source>
        <translation>Corde 0 dans un cercle</translation>
    </message>
    <message>
        <source>String 1 in a circle</source>
        <translation>Corde 1 dans un cercle</translation>
    </message>
    <message>
        <source>String 2 in a circle</source>
        <translation>Corde 2 dans un cercle</translation>
    </message>
    <message>
        <source>String 3 in a circle</source>
        <translation>Corde 3 dans un cercle</translation>
    </message>
    <message>
        <source>String 4 in a circle</source>
        <translation>Corde 4 dans un cercle</translation>
    </message>
    <message>
        <source>String 5 in a circle</source>
        <translation>Corde 5 dans un cercle</translation>
    </message>
    <message>
        <source>String 6 in a circle</source>
        <translation>Corde 6 dans un cercle</translation>
    </message>
    <message>
        <source>Barré</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Arpeggio</source>
        <translation>Arpège</translation>
    </message>
    <message>
        <source>Arpeggio with an arrow up</source>
        <translation>Arpège avec une flèche vers le haut</translation>
    </message>
    <message>
        <source>Arpeggio with an arrow down</source>
        <translation>Arpège avec une flèche vers le bas</translation>
    </message>
    <message>
        <source>Sign of congruence</source>
        <translation>Signe de congruence</translation>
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
        <translation>Supprimer la marque</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Dièse</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Bémol</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>Bécarre</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Minus stroke</source>
        <translation>Trait moins</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Print Selection</source>
        <translation>Sélection d&apos;impression</translation>
    </message>
    <message>
        <source>Print to File</source>
        <translation>Imprimer dans un fichier</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>Fichiers PDF (*.pdf);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Only One</source>
        <translation>Unique</translation>
    </message>
    <message>
        <source>Lower Tray</source>
        <translation>Bac inférieur</translation>
    </message>
    <message>
        <source>Middle Tray</source>
        <translation>Bac central</translation>
    </message>
    <message>
        <source>Manual Feed</source>
        <translation>Alimentation manuelle</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Enveloppe</translation>
    </message>
    <message>
        <source>Manual Envelope Feed</source>
        <translation>Enveloppe manuelle</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>Tracteur</translation>
    </message>
    <message>
        <source>Small Format</source>
        <translation>Petit format</translation>
    </message>
    <message>
        <source>Large Format</source>
        <translation>Grand format</translation>
    </message>
    <message>
        <source>Large Capacity</source>
        <translation>Grande capacité</translation>
    </message>
    <message>
        <source>Cassette</source>
        <translation>Cassette</translation>
    </message>
    <message>
        <source>Form Source</source>
        <translation>Source formulaire</translation>
    </message>
    <message>
        <source>Custom Source</source>
        <translation>Source personnalisée</translation>
    </message>
    <message>
        <source>Automatically Select</source>
        <translation>Sélection automatique</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>The Section Options dialog is missing.</source>
        <translation>La boîte de dialogue Options de la section est introuvable.</translation>
    </message>
    <message>
        <source>The Page &amp; Layout Options dialog is missing.</source>
        <translation>La boîte de dialogue Options de page &amp; mise en page est introuvable.</translation>
    </message>
    <message>
        <source>The Print Selection dialog is missing.</source>
        <translation>La boîte de dialogue Sélection d&apos;impression est introuvable.</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Options &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Options &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;primer</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>&amp;Fichier de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>P&amp;ropriétés</translation>
    </message>
</context>
<context>
    <name>SpanPage</name>
    <message>
        <source>This staff has no spans yet</source>
        <translation>Cette portée n&apos;a encore aucune liaison ni ligne</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>s. %1</source>
        <comment>staff number</comment>
        <translation>por. %1</translation>
    </message>
    <message>
        <source>l. %1</source>
        <comment>layer number</comment>
        <translation>v. %1</translation>
    </message>
    <message>
        <source>b. %1</source>
        <comment>bar number</comment>
        <translation>m. %1</translation>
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
Document VELMARO
Fichiers VELMARO 3.0 (*.qv3)
.qv3
VelmarFileType
Type de fichier VELMARO 3.0</translation>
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

Fichiers VELMARO 2.1 (*.qv2)
.qv2
Velmar2.1FileType
Type de fichier VELMARO 2.1</translation>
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

Modèles VELMARO (*.qvt)
.qvt
VelmarTemplFileType
Type de fichier modèle VELMARO</translation>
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

Fichiers TAB (*.tab)
.tab
TABFileType
Type de fichier TAB</translation>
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

Fichiers MIDI (*.mid)
.mid
MIDIFileType
Type de fichier MIDI</translation>
    </message>
    <message>
        <source>VELMARO Lute Tablature Editor v</source>
        <comment>103</comment>
        <translation>VELMARO Éditeur de tablatures pour luth v</translation>
    </message>
    <message>
        <source>Set MIDI playback options
MIDI Options</source>
        <comment>32806</comment>
        <translation type="vanished">Définir les options de lecture MIDI
Options MIDI</translation>
    </message>
    <message>
        <source>Add a tablature staff
Add Tablature Staff</source>
        <comment>32819</comment>
        <translation type="vanished">Ajouter une portée de tablature
Ajouter une portée de tablature</translation>
    </message>
    <message>
        <source>Delete current staff
Delete Staff</source>
        <comment>32820</comment>
        <translation type="vanished">Supprimer la portée courante
Supprimer la portée</translation>
    </message>
    <message>
        <source>Select next staff
Next Staff</source>
        <comment>32821</comment>
        <translation type="vanished">Sélectionner la portée suivante
Portée suivante</translation>
    </message>
    <message>
        <source>Select previous staff
Previous Staff</source>
        <comment>32822</comment>
        <translation type="vanished">Sélectionner la portée précédente
Portée précédente</translation>
    </message>
    <message>
        <source>Save current selection as an SVG picture
Save Selection as SVG</source>
        <comment>32824</comment>
        <translation type="vanished">Enregistrer la sélection courante comme image SVG
Enregistrer la sélection en SVG</translation>
    </message>
    <message>
        <source>Add a mensural staff
Add Mensural Staff</source>
        <comment>32826</comment>
        <translation type="vanished">Ajouter une portée mensurale
Ajouter une portée mensurale</translation>
    </message>
    <message>
        <source>Check the length of the measure against the meter and the corresponding measures of other staves
Verify Measure Lengths</source>
        <comment>32835</comment>
        <translation type="vanished">Vérifier la durée de la mesure par rapport au signe de mesure et aux mesures correspondantes des autres portées
Vérifier la durée des mesures</translation>
    </message>
    <message>
        <source>Hide current staff</source>
        <comment>32837</comment>
        <translation type="vanished">Masquer la portée courante</translation>
    </message>
    <message>
        <source>Show all hidden staves</source>
        <comment>32838</comment>
        <translation type="vanished">Afficher toutes les portées masquées</translation>
    </message>
    <message>
        <source>Add a layer to the current staff
Add Layer</source>
        <comment>32839</comment>
        <translation type="vanished">Ajouter une voix à la portée courante
Ajouter une voix</translation>
    </message>
    <message>
        <source>Delete the current layer
Delete Layer</source>
        <comment>32840</comment>
        <translation type="vanished">Supprimer la voix courante
Supprimer la voix</translation>
    </message>
    <message>
        <source>Select previous layer</source>
        <comment>32841</comment>
        <translation type="vanished">Sélectionner la voix précédente</translation>
    </message>
    <message>
        <source>Select next layer</source>
        <comment>32842</comment>
        <translation type="vanished">Sélectionner la voix suivante</translation>
    </message>
    <message>
        <source>Evidentiate the active layer</source>
        <comment>32843</comment>
        <translation type="vanished">Mettre en évidence la voix active</translation>
    </message>
    <message>
        <source>Recalculate the note beaming according to the meter
Rebeam Notes</source>
        <comment>32868</comment>
        <translation type="vanished">Recalculer les ligatures des notes selon le signe de mesure
Recalculer les ligatures</translation>
    </message>
    <message>
        <source>Beam notes on the fly</source>
        <comment>32869</comment>
        <translation type="vanished">Ligaturer les notes au fil de la saisie</translation>
    </message>
    <message>
        <source>View all hidden notes</source>
        <comment>32879</comment>
        <translation type="vanished">Afficher toutes les notes cachées</translation>
    </message>
    <message>
        <source>Replace existent notes when pasting</source>
        <comment>32881</comment>
        <translation type="vanished">Remplacer les notes existantes lors du collage</translation>
    </message>
    <message>
        <source>Plays the repeat signs</source>
        <comment>32886</comment>
        <translation type="vanished">Joue les signes de reprise</translation>
    </message>
    <message>
        <source>Put each layer of the current staff in a staff by its own</source>
        <comment>32887</comment>
        <translation type="vanished">Placer chaque voix de la portée courante sur une portée à part</translation>
    </message>
    <message>
        <source>Merge more staves in a single multilayer staff</source>
        <comment>32888</comment>
        <translation type="vanished">Fusionner plusieurs portées en une seule portée à plusieurs voix</translation>
    </message>
    <message>
        <source>Annotations to the current section (will not print)
Section Annotations</source>
        <comment>32890</comment>
        <translation type="vanished">Annotations de la section courante (non imprimées)
Annotations de la section</translation>
    </message>
    <message>
        <source>Choose the default MIDI playback device</source>
        <comment>32897</comment>
        <translation type="vanished">Choisir le périphérique de lecture MIDI par défaut</translation>
    </message>
    <message>
        <source>Start MIDI playback of the current section
Play</source>
        <comment>32957</comment>
        <translation type="vanished">Lancer la lecture MIDI de la section courante
Lecture</translation>
    </message>
    <message>
        <source>Pause MIDI playback of the current section
Pause</source>
        <comment>32959</comment>
        <translation type="vanished">Mettre en pause la lecture MIDI de la section courante
Pause</translation>
    </message>
    <message>
        <source>Stop MIDI playback of the current section
Stop</source>
        <comment>32961</comment>
        <translation type="vanished">Arrêter la lecture MIDI de la section courante
Arrêter</translation>
    </message>
    <message>
        <source>Delete all custom notes displacements in the current section</source>
        <comment>32988</comment>
        <translation type="vanished">Supprimer tous les décalages de notes personnalisés de la section courante</translation>
    </message>
    <message>
        <source>Toggle edit lyrics mode
Edit lyrics</source>
        <comment>32998</comment>
        <translation type="vanished">Activer ou désactiver l&apos;édition des paroles
Éditer les paroles</translation>
    </message>
    <message>
        <source>Add a picture in front of the current staff</source>
        <comment>33000</comment>
        <translation type="vanished">Ajouter une image devant la portée courante</translation>
    </message>
    <message>
        <source>Delete the picture in front of the current staff</source>
        <comment>33001</comment>
        <translation type="vanished">Supprimer l&apos;image devant la portée courante</translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #1</source>
        <comment>33044</comment>
        <translation type="vanished">Échanger la note courante ou les mesures sélectionnées avec le contenu de la voix n° 1</translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #2</source>
        <comment>33045</comment>
        <translation type="vanished">Échanger la note courante ou les mesures sélectionnées avec le contenu de la voix n° 2</translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #3</source>
        <comment>33046</comment>
        <translation type="vanished">Échanger la note courante ou les mesures sélectionnées avec le contenu de la voix n° 3</translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #4</source>
        <comment>33047</comment>
        <translation type="vanished">Échanger la note courante ou les mesures sélectionnées avec le contenu de la voix n° 4</translation>
    </message>
    <message>
        <source>Open a dialog box with a catalog of Velmaro files</source>
        <comment>33139</comment>
        <translation type="vanished">Ouvrir une boîte de dialogue avec un catalogue des fichiers Velmaro</translation>
    </message>
    <message>
        <source>All VELMARO files (*.qv3, *.qv2, *.qvt, *.tab, *.mid)</source>
        <comment>37734</comment>
        <translation>Tous les fichiers VELMARO (*.qv3, *.qv2, *.qvt, *.tab, *.mid)</translation>
    </message>
    <message>
        <source>Folders in catalog</source>
        <comment>37736</comment>
        <translation>Dossiers du catalogue</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>37737</comment>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <comment>37738</comment>
        <translation>Sous-titre</translation>
    </message>
    <message>
        <source>Author</source>
        <comment>37739</comment>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Footnote</source>
        <comment>37740</comment>
        <translation>Note de bas de page</translation>
    </message>
    <message>
        <source>Path</source>
        <comment>37741</comment>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Modified</source>
        <comment>37742</comment>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Annotations</source>
        <comment>37743</comment>
        <translation>Annotations</translation>
    </message>
    <message>
        <source>VELMARO - Lute Tablature Editor</source>
        <comment>57344</comment>
        <translation>VELMARO - Éditeur de tablatures pour luth</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>61440</comment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <comment>61700</comment>
        <translation>Impossible de créer un document vide.</translation>
    </message>
    <message>
        <source>The file %1 is version %2
Velmaro is version %3
Please install the DLL matching the current Velmaro version</source>
        <comment>38100</comment>
        <translation>Le fichier %1 est en version %2
Velmaro est en version %3
Veuillez installer la DLL correspondant à la version actuelle de Velmaro</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <comment>38102</comment>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>Insert File</source>
        <comment>38103</comment>
        <translation>Insérer un fichier</translation>
    </message>
    <message>
        <source>The help page %1 could not be opened.</source>
        <comment>38120</comment>
        <translation>Impossible d&apos;ouvrir la page d&apos;aide %1.</translation>
    </message>
    <message>
        <source>Files that could not be read: %1. They are left out of the catalog.</source>
        <comment>38131</comment>
        <translation>Fichiers illisibles&#xa0;: %1. Ils ne figurent pas dans le catalogue.</translation>
    </message>
</context>
<context>
    <name>StringTable/applyoptions</name>
    <message>
        <source>There are values too small in tablature
to perform the required rhythmic conversion.
All note values will be doubled</source>
        <comment>37653</comment>
        <translation>Certaines valeurs de la tablature sont trop petites
pour effectuer la conversion rythmique demandée.
Toutes les valeurs de notes seront doublées</translation>
    </message>
    <message>
        <source>There are values too large in tablature
to perform the required rhythmic conversion.
All note values will be halved</source>
        <comment>37654</comment>
        <translation>Certaines valeurs de la tablature sont trop grandes
pour effectuer la conversion rythmique demandée.
Toutes les valeurs de notes seront divisées par deux</translation>
    </message>
    <message>
        <source>The note values cannot be converted:
the section uses both the longest and the shortest sign.
The rhythmic relation stays as it was.</source>
        <comment>37655</comment>
        <translation>Les valeurs de notes ne peuvent pas être converties&#xa0;:
la section utilise à la fois le signe le plus long et le plus court.
La relation rythmique reste inchangée.</translation>
    </message>
    <message>
        <source>The new instrument of staff %1 has no course for some notes of measures %2.
Yes changes the instrument all the same; No keeps the old one.</source>
        <comment>38744</comment>
        <extracomment>The Instrument page&apos;s new tuning lacks courses that notes use: %1 is the staff&apos;s number, %2 the measures, as &quot;2, 5 to 9&quot;</extracomment>
        <translation>Le nouvel instrument de la portée %1 n&apos;a pas de chœur pour certaines notes des mesures %2.
Oui change tout de même l&apos;instrument ; Non garde l&apos;ancien.</translation>
    </message>
    <message>
        <source>The new instrument of staff %1 has no course for some notes of measure %2.
Yes changes the instrument all the same; No keeps the old one.</source>
        <comment>38790</comment>
        <extracomment>The same for the notes of a single measure: %2 is its number</extracomment>
        <translation>Le nouvel instrument de la portée %1 n&apos;a pas de chœur pour certaines notes de la mesure %2.
Oui change tout de même l&apos;instrument ; Non garde l&apos;ancien.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>38791</comment>
        <extracomment>A run of measures in the list of the message above: &quot;5 to 9&quot;</extracomment>
        <translation>%1 à %2</translation>
    </message>
</context>
<context>
    <name>StringTable/bar</name>
    <message>
        <source>Measures with triplet slurs must be edited manually</source>
        <comment>37647</comment>
        <translation>Les mesures contenant des liaisons de triolet doivent être éditées à la main</translation>
    </message>
</context>
<context>
    <name>StringTable/commands</name>
    <message>
        <source>Insert a new measure at the caret
Insert New Measure</source>
        <comment>32769</comment>
        <translation>Insérer une nouvelle mesure au curseur
Insérer une mesure</translation>
    </message>
    <message>
        <source>List every command with its keys
Keyboard Map</source>
        <comment>32771</comment>
        <translation>Lister toutes les commandes avec leurs touches
Raccourcis clavier</translation>
    </message>
    <message>
        <source>Insert a new section before the current section
Insert New Section</source>
        <comment>32775</comment>
        <translation>Insérer une nouvelle section avant la section courante
Insérer une section</translation>
    </message>
    <message>
        <source>Edit text to be printed at the beginning of the current section, before titles
Text Before Section</source>
        <comment>32783</comment>
        <translation>Éditer le texte à imprimer au début de la section courante, avant les titres
Texte avant la section</translation>
    </message>
    <message>
        <source>Delete the current measure
Delete Measure</source>
        <comment>32785</comment>
        <translation>Supprimer la mesure courante
Supprimer la mesure</translation>
    </message>
    <message>
        <source>Join the current measure to the measure at its left
Join To Left Measure</source>
        <comment>32786</comment>
        <translation>Joindre la mesure courante à la mesure de gauche
Joindre à la mesure de gauche</translation>
    </message>
    <message>
        <source>Add a new section at the end of the document
Add New Section</source>
        <comment>32787</comment>
        <translation>Ajouter une nouvelle section à la fin du document
Ajouter une section</translation>
    </message>
    <message>
        <source>Delete the current section
Delete Section</source>
        <comment>32788</comment>
        <translation>Supprimer la section courante
Supprimer la section</translation>
    </message>
    <message>
        <source>Go to a measure chosen by its number
Go To Measure</source>
        <comment>32789</comment>
        <translation>Aller à une mesure choisie par son numéro
Aller à la mesure</translation>
    </message>
    <message>
        <source>Go to the previous section
Previous Section</source>
        <comment>32790</comment>
        <translation>Aller à la section précédente
Section précédente</translation>
    </message>
    <message>
        <source>Go to the next section
Next Section</source>
        <comment>32791</comment>
        <translation>Aller à la section suivante
Section suivante</translation>
    </message>
    <message>
        <source>Choose other letters for the tablature
Alternative Tablature symbols</source>
        <comment>32792</comment>
        <translation>Choisir d&apos;autres lettres pour la tablature
Symboles de tablature alternatifs</translation>
    </message>
    <message>
        <source>Switch between the scrolling view and the printed pages
Page Editing Mode</source>
        <comment>32793</comment>
        <translation>Basculer entre la vue défilante et les pages imprimées
Mode d&apos;édition des pages</translation>
    </message>
    <message>
        <source>Select a range of measures and staves
Set Selection</source>
        <comment>32794</comment>
        <translation>Sélectionner une plage de mesures et de portées
Définir la sélection</translation>
    </message>
    <message>
        <source>Change the page and layout options of the document
Page &amp; Layout Options</source>
        <comment>32795</comment>
        <translation>Modifier les options de page et de mise en page du document
Options de page &amp; de mise en page</translation>
    </message>
    <message>
        <source>Activate, save or close the open windows
Manage Windows</source>
        <comment>32796</comment>
        <translation>Activer, enregistrer ou fermer les fenêtres ouvertes
Gérer les fenêtres</translation>
    </message>
    <message>
        <source>Split the current measure at the caret
Split Measure</source>
        <comment>32797</comment>
        <translation>Diviser la mesure courante au curseur
Diviser la mesure</translation>
    </message>
    <message>
        <source>Move the note at the caret to the line below
Move Note to Line Below</source>
        <comment>32800</comment>
        <translation>Déplacer la note du curseur sur la ligne inférieure
Note sur la ligne inférieure</translation>
    </message>
    <message>
        <source>Move the note at the caret to the line above
Move Note to Line Above</source>
        <comment>32801</comment>
        <translation>Déplacer la note du curseur sur la ligne supérieure
Note sur la ligne supérieure</translation>
    </message>
    <message>
        <source>Move the note at the caret to the previous column
Move Note to Previous Column</source>
        <comment>32802</comment>
        <translation>Déplacer la note du curseur dans la colonne précédente
Note dans la colonne précédente</translation>
    </message>
    <message>
        <source>Move the note at the caret to the next column
Move Note to Next Column</source>
        <comment>32803</comment>
        <translation>Déplacer la note du curseur dans la colonne suivante
Note dans la colonne suivante</translation>
    </message>
    <message>
        <source>Go to the last measure of the section
Go to End</source>
        <comment>32804</comment>
        <translation>Aller à la dernière mesure de la section
Aller à la fin</translation>
    </message>
    <message>
        <source>Go to the first measure of the section
Go to Start</source>
        <comment>32805</comment>
        <translation>Aller à la première mesure de la section
Aller au début</translation>
    </message>
    <message>
        <source>Set MIDI playback options
MIDI Options</source>
        <comment>32806</comment>
        <translation>Définir les options de lecture MIDI
Options MIDI</translation>
    </message>
    <message>
        <source>Change the MIDI tempo at the current measure
MIDI Tempo</source>
        <comment>32808</comment>
        <translation>Modifier le tempo MIDI à la mesure courante
Tempo MIDI</translation>
    </message>
    <message>
        <source>Move the note at the caret to the next line up with the same sound
Move Note Up</source>
        <comment>32809</comment>
        <translation>Déplacer la note du curseur sur la ligne supérieure suivante de même son
Monter la note</translation>
    </message>
    <message>
        <source>Move the note at the caret to the next line down with the same sound
Move Note Down</source>
        <comment>32810</comment>
        <translation>Déplacer la note du curseur sur la ligne inférieure suivante de même son
Descendre la note</translation>
    </message>
    <message>
        <source>Insert a blank column at the caret in every staff
Insert Column</source>
        <comment>32813</comment>
        <translation>Insérer une colonne vide au curseur dans chaque portée
Insérer une colonne</translation>
    </message>
    <message>
        <source>Halves the rhythmic values for the current staff</source>
        <comment>32815</comment>
        <translation>Divise par deux les valeurs rythmiques de la portée courante</translation>
    </message>
    <message>
        <source>Doubles the rhythmic values for the current staff</source>
        <comment>32816</comment>
        <translation>Double les valeurs rythmiques de la portée courante</translation>
    </message>
    <message>
        <source>Move the current staff down
Move Staff Down</source>
        <comment>32817</comment>
        <translation>Descendre la portée courante
Descendre la portée</translation>
    </message>
    <message>
        <source>Move the current staff up
Move Staff Up</source>
        <comment>32818</comment>
        <translation>Monter la portée courante
Monter la portée</translation>
    </message>
    <message>
        <source>Add a tablature staff
Add Tablature Staff</source>
        <comment>32819</comment>
        <translation>Ajouter une portée de tablature
Ajouter une portée de tablature</translation>
    </message>
    <message>
        <source>Delete current staff
Delete Staff</source>
        <comment>32820</comment>
        <translation>Supprimer la portée courante
Supprimer la portée</translation>
    </message>
    <message>
        <source>Select next staff
Next Staff</source>
        <comment>32821</comment>
        <translation>Sélectionner la portée suivante
Portée suivante</translation>
    </message>
    <message>
        <source>Select previous staff
Previous Staff</source>
        <comment>32822</comment>
        <translation>Sélectionner la portée précédente
Portée précédente</translation>
    </message>
    <message>
        <source>Save current selection as an SVG picture
Save Selection as SVG</source>
        <comment>32824</comment>
        <translation>Enregistrer la sélection courante comme image SVG
Enregistrer la sélection en SVG</translation>
    </message>
    <message>
        <source>Change the options of the current section
Section Options</source>
        <comment>32825</comment>
        <translation>Modifier les options de la section courante
Options de la section</translation>
    </message>
    <message>
        <source>Add a mensural staff
Add Mensural Staff</source>
        <comment>32826</comment>
        <translation>Ajouter une portée mensurale
Ajouter une portée mensurale</translation>
    </message>
    <message>
        <source>Write the current staff&apos;s notation one octave higher
Notation One Octave Higher</source>
        <comment>32827</comment>
        <translation>Écrire la notation de la portée courante une octave plus haut
Notation une octave plus haut</translation>
    </message>
    <message>
        <source>Write the current staff&apos;s notation one octave lower
Notation One Octave Lower</source>
        <comment>32828</comment>
        <translation>Écrire la notation de la portée courante une octave plus bas
Notation une octave plus bas</translation>
    </message>
    <message>
        <source>Join staves in a group with a brace or a bracket
Group Staves</source>
        <comment>32831</comment>
        <translation>Réunir des portées en un groupe avec une accolade ou un crochet
Grouper les portées</translation>
    </message>
    <message>
        <source>Edit text to be printed at the end of the current section
Text After Section</source>
        <comment>32832</comment>
        <translation>Éditer le texte à imprimer à la fin de la section courante
Texte après la section</translation>
    </message>
    <message>
        <source>Check the length of the measure against the meter and the corresponding measures of other staves
Verify Measure Lengths</source>
        <comment>32835</comment>
        <translation>Vérifier la durée de la mesure par rapport au signe de mesure et aux mesures correspondantes des autres portées
Vérifier la durée des mesures</translation>
    </message>
    <message>
        <source>Hide current staff</source>
        <comment>32837</comment>
        <translation>Masquer la portée courante</translation>
    </message>
    <message>
        <source>Show all hidden staves</source>
        <comment>32838</comment>
        <translation>Afficher toutes les portées masquées</translation>
    </message>
    <message>
        <source>Add a layer to the current staff
Add Layer</source>
        <comment>32839</comment>
        <translation>Ajouter une voix à la portée courante
Ajouter une voix</translation>
    </message>
    <message>
        <source>Delete the current layer
Delete Layer</source>
        <comment>32840</comment>
        <translation>Supprimer la voix courante
Supprimer la voix</translation>
    </message>
    <message>
        <source>Select previous layer</source>
        <comment>32841</comment>
        <translation>Sélectionner la voix précédente</translation>
    </message>
    <message>
        <source>Select next layer</source>
        <comment>32842</comment>
        <translation>Sélectionner la voix suivante</translation>
    </message>
    <message>
        <source>Highlight the active layer</source>
        <comment>32843</comment>
        <translation>Mettre en évidence la voix active</translation>
    </message>
    <message>
        <source>Shift the note heads of the chord at the caret to the right
Shift Notes Right</source>
        <comment>32844</comment>
        <translation>Décaler à droite les têtes de notes de l&apos;accord au curseur
Décaler les notes à droite</translation>
    </message>
    <message>
        <source>Shift the note heads of the chord at the caret to the left
Shift Notes Left</source>
        <comment>32845</comment>
        <translation>Décaler à gauche les têtes de notes de l&apos;accord au curseur
Décaler les notes à gauche</translation>
    </message>
    <message>
        <source>Recalculate the note beaming according to the meter
Rebeam Notes</source>
        <comment>32868</comment>
        <translation>Recalculer les ligatures des notes selon le signe de mesure
Recalculer les ligatures</translation>
    </message>
    <message>
        <source>Beam notes on the fly</source>
        <comment>32869</comment>
        <translation>Ligaturer les notes au fil de la saisie</translation>
    </message>
    <message>
        <source>View all hidden notes</source>
        <comment>32879</comment>
        <translation>Afficher toutes les notes cachées</translation>
    </message>
    <message>
        <source>Replace existing notes when pasting</source>
        <comment>32881</comment>
        <translation>Remplacer les notes existantes lors du collage</translation>
    </message>
    <message>
        <source>Plays the repeat signs</source>
        <comment>32886</comment>
        <translation>Joue les signes de reprise</translation>
    </message>
    <message>
        <source>Put each layer of the current staff in a staff of its own</source>
        <comment>32887</comment>
        <translation>Placer chaque voix de la portée courante sur une portée à part</translation>
    </message>
    <message>
        <source>Merge more staves in a single multilayer staff</source>
        <comment>32888</comment>
        <translation>Fusionner plusieurs portées en une seule portée à plusieurs voix</translation>
    </message>
    <message>
        <source>Annotations to the current section (will not print)
Section Annotations</source>
        <comment>32890</comment>
        <translation>Annotations de la section courante (non imprimées)
Annotations de la section</translation>
    </message>
    <message>
        <source>Show the Measure Attributes box
Measure Attributes</source>
        <comment>32893</comment>
        <translation>Afficher la boîte Attributs de mesure
Attributs de mesure</translation>
    </message>
    <message>
        <source>Show the Note Attributes box
Note Attributes</source>
        <comment>32894</comment>
        <translation>Afficher la boîte Attributs de note
Attributs de note</translation>
    </message>
    <message>
        <source>Customize the toolbars, the keys and the mouse
Customize</source>
        <comment>32895</comment>
        <translation>Personnaliser les barres d&apos;outils, les touches et la souris
Personnaliser</translation>
    </message>
    <message>
        <source>Choose the default MIDI playback device</source>
        <comment>32897</comment>
        <translation>Choisir le périphérique de lecture MIDI par défaut</translation>
    </message>
    <message>
        <source>Change the colours of the edit window
Edit Window Colours</source>
        <comment>32899</comment>
        <translation>Modifier les couleurs de la fenêtre d&apos;édition
Couleurs de la fenêtre d&apos;édition</translation>
    </message>
    <message>
        <source>Give every chord without a rhythm sign the sign before it
Fill Rhythmic Values</source>
        <comment>32900</comment>
        <translation>Donner à chaque accord sans signe rythmique le signe qui le précède
Compléter les valeurs rythmiques</translation>
    </message>
    <message>
        <source>Change the order of the sections
Reorder Sections</source>
        <comment>32901</comment>
        <translation>Modifier l&apos;ordre des sections
Réordonner les sections</translation>
    </message>
    <message>
        <source>Insert the sections of another document
Insert File</source>
        <comment>32902</comment>
        <translation>Insérer les sections d&apos;un autre document
Insérer un fichier</translation>
    </message>
    <message>
        <source>Make a new document of each staff of the chosen sections
Extract Parts</source>
        <comment>32903</comment>
        <translation>Créer un nouveau document pour chaque portée des sections choisies
Extraire les parties</translation>
    </message>
    <message>
        <source>Take off the rhythm signs that repeat the sign before them
Clean Rhythmic Values</source>
        <comment>32904</comment>
        <translation>Retirer les signes rythmiques qui répètent le signe précédent
Nettoyer les valeurs rythmiques</translation>
    </message>
    <message>
        <source>Start MIDI playback of the current section
Play</source>
        <comment>32957</comment>
        <translation>Lancer la lecture MIDI de la section courante
Lecture</translation>
    </message>
    <message>
        <source>Pause MIDI playback of the current section
Pause</source>
        <comment>32959</comment>
        <translation>Mettre en pause la lecture MIDI de la section courante
Pause</translation>
    </message>
    <message>
        <source>Show or hide the playback toolbar
Playback Toolbar</source>
        <comment>32960</comment>
        <translation>Afficher ou masquer la barre de lecture
Barre de lecture</translation>
    </message>
    <message>
        <source>Stop MIDI playback of the current section
Stop</source>
        <comment>32961</comment>
        <translation>Arrêter la lecture MIDI de la section courante
Arrêter</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32965</comment>
        <translation>Afficher ou masquer cette barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32966</comment>
        <translation>Afficher ou masquer cette barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32967</comment>
        <translation>Afficher ou masquer cette barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32968</comment>
        <translation>Afficher ou masquer cette barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32969</comment>
        <translation>Afficher ou masquer cette barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32970</comment>
        <translation>Afficher ou masquer cette barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32971</comment>
        <translation>Afficher ou masquer cette barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32972</comment>
        <translation>Afficher ou masquer cette barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32973</comment>
        <translation>Afficher ou masquer cette barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show or hide this toolbar</source>
        <comment>32974</comment>
        <translation>Afficher ou masquer cette barre d&apos;outils</translation>
    </message>
    <message>
        <source>Transcribe the current mensural staff into tablature
Mensural to Tablature</source>
        <comment>32975</comment>
        <translation>Transcrire la portée mensurale courante en tablature
Mensurale vers tablature</translation>
    </message>
    <message>
        <source>Transcribe the current tablature staff into mensural notation
Tablature to Mensural</source>
        <comment>32976</comment>
        <translation>Transcrire la portée de tablature courante en notation mensurale
Tablature vers mensurale</translation>
    </message>
    <message>
        <source>Transpose the current staff
Transpose Staff</source>
        <comment>32980</comment>
        <translation>Transposer la portée courante
Transposer la portée</translation>
    </message>
    <message>
        <source>Change the fonts of the document
Fonts</source>
        <comment>32983</comment>
        <translation>Modifier les polices du document
Polices</translation>
    </message>
    <message>
        <source>Change the tablature and notation style of the current section
Tablature &amp; Notation Style</source>
        <comment>32984</comment>
        <translation>Modifier le style de tablature et de notation de la section courante
Style de tablature &amp; de notation</translation>
    </message>
    <message>
        <source>Enlarge the edit window font dimension
Enlarge font dimension</source>
        <comment>32985</comment>
        <translation>Agrandir la taille de police de la fenêtre d&apos;édition
Agrandir les polices</translation>
    </message>
    <message>
        <source>Reduce the edit window font dimension
Reduce font dimension</source>
        <comment>32986</comment>
        <translation>Réduire la taille de police de la fenêtre d&apos;édition
Réduire les polices</translation>
    </message>
    <message>
        <source>Copy the selected measures to the clipboard as a picture
Copy to Clipboard</source>
        <comment>32987</comment>
        <translation>Copier les mesures sélectionnées dans le presse-papiers comme image
Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Delete all custom note displacements in the current section</source>
        <comment>32988</comment>
        <translation>Supprimer tous les décalages de notes personnalisés de la section courante</translation>
    </message>
    <message>
        <source>Edit a text to be printed at the beginning of the current document after the table of contents</source>
        <comment>32989</comment>
        <translation>Éditer un texte à imprimer au début du document courant, après la table des matières</translation>
    </message>
    <message>
        <source>Edit a text to be printed at the end of the current document</source>
        <comment>32990</comment>
        <translation>Éditer un texte à imprimer à la fin du document courant</translation>
    </message>
    <message>
        <source>Generate a table of contents</source>
        <comment>32991</comment>
        <translation>Générer une table des matières</translation>
    </message>
    <message>
        <source>Play the following sections after the current one
Play Sections in Sequence</source>
        <comment>32992</comment>
        <translation>Jouer les sections suivantes après la section courante
Jouer les sections à la suite</translation>
    </message>
    <message>
        <source>Toggle edit lyrics mode
Edit lyrics</source>
        <comment>32998</comment>
        <translation>Activer ou désactiver l&apos;édition des paroles
Éditer les paroles</translation>
    </message>
    <message>
        <source>Add a picture in front of the current staff</source>
        <comment>33000</comment>
        <translation>Ajouter une image devant la portée courante</translation>
    </message>
    <message>
        <source>Delete the picture in front of the current staff</source>
        <comment>33001</comment>
        <translation>Supprimer l&apos;image devant la portée courante</translation>
    </message>
    <message>
        <source>Go to a section chosen by its number
Go To Section</source>
        <comment>33002</comment>
        <translation>Aller à une section choisie par son numéro
Aller à la section</translation>
    </message>
    <message>
        <source>Edit the document cover page</source>
        <comment>33004</comment>
        <translation>Éditer la page de couverture du document</translation>
    </message>
    <message>
        <source>Choose the language of the program
Language</source>
        <comment>33005</comment>
        <translation>Choisir la langue du programme
Langue</translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #1</source>
        <comment>33044</comment>
        <translation>Échanger la note courante ou les mesures sélectionnées avec le contenu de la voix n° 1</translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #2</source>
        <comment>33045</comment>
        <translation>Échanger la note courante ou les mesures sélectionnées avec le contenu de la voix n° 2</translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #3</source>
        <comment>33046</comment>
        <translation>Échanger la note courante ou les mesures sélectionnées avec le contenu de la voix n° 3</translation>
    </message>
    <message>
        <source>Exchange current note or selected measures with the content of layer #4</source>
        <comment>33047</comment>
        <translation>Échanger la note courante ou les mesures sélectionnées avec le contenu de la voix n° 4</translation>
    </message>
    <message>
        <source>Go to the next page in page editing mode
Next Page</source>
        <comment>33051</comment>
        <translation>Aller à la page suivante en mode d&apos;édition des pages
Page suivante</translation>
    </message>
    <message>
        <source>Go to the previous page in page editing mode
Previous Page</source>
        <comment>33052</comment>
        <translation>Aller à la page précédente en mode d&apos;édition des pages
Page précédente</translation>
    </message>
    <message>
        <source>Enable measure displacement mode
Measure Displacement Mode</source>
        <comment>33053</comment>
        <translation>Activer le mode de déplacement des mesures
Mode de déplacement des mesures</translation>
    </message>
    <message>
        <source>Lay out the measures of every section anew
Default Measure Layout</source>
        <comment>33054</comment>
        <translation>Disposer à nouveau les mesures de chaque section
Disposition de mesure par défaut</translation>
    </message>
    <message>
        <source>Show the whole page in page editing mode
Full Page View</source>
        <comment>33065</comment>
        <translation>Afficher la page entière en mode d&apos;édition des pages
Page entière</translation>
    </message>
    <message>
        <source>Show the page as wide as the window in page editing mode
Full Width View</source>
        <comment>33066</comment>
        <translation>Afficher la page à la largeur de la fenêtre en mode d&apos;édition des pages
Pleine largeur</translation>
    </message>
    <message>
        <source>Give the first chord of every measure its rhythm sign
Rhythmic Sign on Main Beat</source>
        <comment>33071</comment>
        <translation>Donner un signe rythmique au premier accord de chaque mesure
Signe rythmique sur le temps fort</translation>
    </message>
    <message>
        <source>Go to the previous printed line in page editing mode
Previous Printed Line</source>
        <comment>33076</comment>
        <translation>Aller à la ligne imprimée précédente en mode d&apos;édition des pages
Ligne imprimée précédente</translation>
    </message>
    <message>
        <source>Go to the next printed line in page editing mode
Next Printed Line</source>
        <comment>33078</comment>
        <translation>Aller à la ligne imprimée suivante en mode d&apos;édition des pages
Ligne imprimée suivante</translation>
    </message>
    <message>
        <source>Give the current staff another instrument
Change Instrument</source>
        <comment>33082</comment>
        <translation>Donner un autre instrument à la portée courante
Changer d&apos;instrument</translation>
    </message>
    <message>
        <source>Check the length of a measure when Enter leaves it
Auto Verify Measure Length</source>
        <comment>33086</comment>
        <translation>Vérifier la durée d&apos;une mesure quand Entrée la quitte
Vérification automatique de la durée</translation>
    </message>
    <message>
        <source>Displace the chord at the caret to the left
Displace Chord Left</source>
        <comment>33096</comment>
        <translation>Déplacer à gauche l&apos;accord au curseur
Déplacer l&apos;accord à gauche</translation>
    </message>
    <message>
        <source>Displace the chord at the caret to the right
Displace Chord Right</source>
        <comment>33097</comment>
        <translation>Déplacer à droite l&apos;accord au curseur
Déplacer l&apos;accord à droite</translation>
    </message>
    <message>
        <source>Displace the chords at the caret&apos;s time in every staff to the left
Displace Chord Left in Time</source>
        <comment>33098</comment>
        <translation>Déplacer à gauche les accords au temps du curseur dans chaque portée
Déplacer l&apos;accord à gauche dans le temps</translation>
    </message>
    <message>
        <source>Displace the chords at the caret&apos;s time in every staff to the right
Displace Chord Right in Time</source>
        <comment>33099</comment>
        <translation>Déplacer à droite les accords au temps du curseur dans chaque portée
Déplacer l&apos;accord à droite dans le temps</translation>
    </message>
    <message>
        <source>Copy chosen sections into a new document
Copy Sections in a New Document</source>
        <comment>33102</comment>
        <translation>Copier les sections choisies dans un nouveau document
Copier des sections dans un nouveau document</translation>
    </message>
    <message>
        <source>Choose the paper shown behind the music
Paper Background</source>
        <comment>33108</comment>
        <translation>Choisir le papier affiché derrière la musique
Fond papier</translation>
    </message>
    <message>
        <source>Copy the current section to the clipboard
Copy Section</source>
        <comment>33116</comment>
        <translation>Copier la section courante dans le presse-papiers
Copier la section</translation>
    </message>
    <message>
        <source>Toggle continuous MIDI playback repeat
Continuous Repeat</source>
        <comment>33118</comment>
        <translation>Activer ou désactiver la répétition continue de la lecture MIDI
Répétition continue</translation>
    </message>
    <message>
        <source>Transpose every staff of the current section
Transpose Section</source>
        <comment>33129</comment>
        <translation>Transposer toutes les portées de la section courante
Transposer la section</translation>
    </message>
    <message>
        <source>Type tablature signs in the document&apos;s tablature colour
Colored Tablature Signs</source>
        <comment>33134</comment>
        <translation>Saisir les signes de tablature dans la couleur de tablature du document
Signes de tablature en couleurs</translation>
    </message>
    <message>
        <source>Open a dialog box with a catalog of Velmaro files</source>
        <comment>33139</comment>
        <translation>Ouvrir une boîte de dialogue avec un catalogue des fichiers Velmaro</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <comment>57600</comment>
        <translation>Créer un nouveau document
Nouveau</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <comment>57601</comment>
        <translation>Ouvrir un document existant
Ouvrir</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <comment>57602</comment>
        <translation>Fermer le document actif
Fermer</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <comment>57603</comment>
        <translation>Enregistrer le document actif
Enregistrer</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <comment>57604</comment>
        <translation>Enregistrer le document actif sous un nouveau nom
Enregistrer sous</translation>
    </message>
    <message>
        <source>Change the printing options
Page Setup</source>
        <comment>57605</comment>
        <translation>Modifier les options d&apos;impression
Mise en page</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Printer Setup</source>
        <comment>57606</comment>
        <translation>Modifier l&apos;imprimante et les options d&apos;impression
Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <comment>57607</comment>
        <translation>Imprimer le document actif
Imprimer</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <comment>57609</comment>
        <translation>Afficher des pages entières
Aperçu avant impression</translation>
    </message>
    <message>
        <source>Open this document
Recent File</source>
        <comment>57616</comment>
        <translation>Ouvrir ce document
Fichier récent</translation>
    </message>
    <message>
        <source>Open this document
Recent File</source>
        <comment>57617</comment>
        <translation>Ouvrir ce document
Fichier récent</translation>
    </message>
    <message>
        <source>Open this document
Recent File</source>
        <comment>57618</comment>
        <translation>Ouvrir ce document
Fichier récent</translation>
    </message>
    <message>
        <source>Open this document
Recent File</source>
        <comment>57619</comment>
        <translation>Ouvrir ce document
Fichier récent</translation>
    </message>
    <message>
        <source>Copy the selected measures and put them on the clipboard
Copy</source>
        <comment>57634</comment>
        <translation>Copier les mesures sélectionnées dans le presse-papiers
Copier</translation>
    </message>
    <message>
        <source>Cut the selected measures and put them on the clipboard
Cut</source>
        <comment>57635</comment>
        <translation>Couper les mesures sélectionnées et les placer dans le presse-papiers
Couper</translation>
    </message>
    <message>
        <source>Insert the measures or the section on the clipboard
Paste</source>
        <comment>57637</comment>
        <translation>Insérer les mesures ou la section du presse-papiers
Coller</translation>
    </message>
    <message>
        <source>Select every measure of the section
Select All</source>
        <comment>57642</comment>
        <translation>Sélectionner toutes les mesures de la section
Tout sélectionner</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <comment>57643</comment>
        <translation>Annuler la dernière action
Annuler</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <comment>57644</comment>
        <translation>Rétablir l&apos;action annulée
Rétablir</translation>
    </message>
    <message>
        <source>Open another window for the active document
Duplicate Window</source>
        <comment>57648</comment>
        <translation>Ouvrir une autre fenêtre pour le document actif
Dupliquer la fenêtre</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window
Arrange Icons</source>
        <comment>57649</comment>
        <translation>Réorganiser les icônes en bas de la fenêtre
Réorganiser les icônes</translation>
    </message>
    <message>
        <source>Arrange the windows so that they overlap
Cascade</source>
        <comment>57650</comment>
        <translation>Disposer les fenêtres en les superposant
En cascade</translation>
    </message>
    <message>
        <source>Arrange the windows one above the other
Tile Horizontally</source>
        <comment>57651</comment>
        <translation>Disposer les fenêtres les unes au-dessus des autres
Mosaïque horizontale</translation>
    </message>
    <message>
        <source>Arrange the windows side by side
Tile Vertically</source>
        <comment>57652</comment>
        <translation>Disposer les fenêtres côte à côte
Mosaïque verticale</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <comment>57664</comment>
        <translation>Afficher les informations sur le programme, le numéro de version et le copyright
À propos</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <comment>57665</comment>
        <translation>Quitter l&apos;application&#xa0;; propose d&apos;enregistrer les documents
Quitter</translation>
    </message>
    <message>
        <source>Show the help page
Help</source>
        <comment>57667</comment>
        <translation>Afficher la page d&apos;aide
Aide</translation>
    </message>
    <message>
        <source>Show or hide the main toolbar
Main Toolbar</source>
        <comment>59392</comment>
        <translation>Afficher ou masquer la barre d&apos;outils principale
Barre principale</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Status Bar</source>
        <comment>59393</comment>
        <translation>Afficher ou masquer la barre d&apos;état
Barre d&apos;état</translation>
    </message>
</context>
<context>
    <name>StringTable/dialogs</name>
    <message>
        <source>Staff number does not exist</source>
        <comment>37649</comment>
        <translation>Ce numéro de portée n&apos;existe pas</translation>
    </message>
    <message>
        <source>Cannot add group:
new group intersects an old one</source>
        <comment>37650</comment>
        <translation>Impossible d&apos;ajouter le groupe&#xa0;:
le nouveau groupe chevauche un groupe existant</translation>
    </message>
    <message>
        <source>Dotted Whole Note;Whole Note;Dotted Half Note;Half Note;Dotted Quarter Note;Quarter Note;Dotted Eighth Note;Eighth Note;Dotted Sixteenth Note;Sixteenth Note</source>
        <comment>37721</comment>
        <translation>Ronde pointée;Ronde;Blanche pointée;Blanche;Noire pointée;Noire;Croche pointée;Croche;Double croche pointée;Double croche</translation>
    </message>
    <message>
        <source>The notes of measure %d would leave the range of written notes.
Nothing was changed.</source>
        <comment>37751</comment>
        <translation>Les notes de la mesure %d sortiraient de l&apos;étendue des notes écrites.
Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Enter a MIDI channel between 1 and 16, or 0 for a staff that is not played.</source>
        <comment>38741</comment>
        <extracomment>The MIDI Options&apos; channel field: 0 leaves the staff silent</extracomment>
        <translation>Entrez un canal MIDI entre 1 et 16, ou 0 pour une portée qui n&apos;est pas jouée.</translation>
    </message>
    <message>
        <source>Enter the course as a note name and its octave, such as G5 or F#4, or leave it empty.</source>
        <comment>38742</comment>
        <extracomment>A course of the Custom Tuning dialog: a note name (C, C#, D ... B) and an octave digit</extracomment>
        <translation>Entrez le chœur sous forme de nom de note suivi de son octave, comme G5 ou F#4, ou laissez-le vide.</translation>
    </message>
</context>
<context>
    <name>StringTable/document</name>
    <message>
        <source>Failed to open document.</source>
        <comment>61800</comment>
        <extracomment>Messages</extracomment>
        <translation>Impossible d&apos;ouvrir le document.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <comment>61801</comment>
        <extracomment>Messages</extracomment>
        <translation>Impossible d&apos;enregistrer le document.</translation>
    </message>
    <message>
        <source>The import of MIDI files is not available yet.</source>
        <comment>61802</comment>
        <extracomment>Messages</extracomment>
        <translation>L&apos;importation de fichiers MIDI n&apos;est pas encore disponible.</translation>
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
        <translation>Les fichiers de ce type ne peuvent pas être ouverts.</translation>
    </message>
    <message>
        <source>A document can hold at most %1 sections.</source>
        <comment>61805</comment>
        <extracomment>Messages</extracomment>
        <translation>Un document peut contenir au plus %1 sections.</translation>
    </message>
    <message>
        <source>A section can hold at most %1 measures.</source>
        <comment>61806</comment>
        <extracomment>Messages</extracomment>
        <translation>Une section peut contenir au plus %1 mesures.</translation>
    </message>
    <message>
        <source>A measure can hold at most %1 columns.</source>
        <comment>61807</comment>
        <extracomment>Messages</extracomment>
        <translation>Une mesure peut contenir au plus %1 colonnes.</translation>
    </message>
    <message>
        <source>A section can hold at most %1 staves.</source>
        <comment>61808</comment>
        <extracomment>Messages</extracomment>
        <translation>Une section peut contenir au plus %1 portées.</translation>
    </message>
    <message>
        <source>Section %1 holds more.</source>
        <comment>61809</comment>
        <extracomment>Messages</extracomment>
        <translation>La section %1 en contient davantage.</translation>
    </message>
    <message>
        <source>Save the document under another name?</source>
        <comment>61818</comment>
        <extracomment>Messages</extracomment>
        <translation>Enregistrer le document sous un autre nom&#xa0;?</translation>
    </message>
</context>
<context>
    <name>StringTable/midi</name>
    <message>
        <source>Unsupported MIDI file format</source>
        <comment>37674</comment>
        <translation>Format de fichier MIDI non pris en charge</translation>
    </message>
    <message>
        <source>Some courses are not associated
with a note in staff %d, measure %d
Please change instrument choice</source>
        <comment>37684</comment>
        <translation>Certains chœurs ne sont associés à aucune note
dans la portée %d, mesure %d
Veuillez choisir un autre instrument</translation>
    </message>
    <message>
        <source>The A pitch alteration is too big
Some notes are out of range at measure %d, chord %d</source>
        <comment>37685</comment>
        <translation>Le décalage du la de référence est trop grand
Certaines notes sont hors de l&apos;étendue à la mesure %d, accord %d</translation>
    </message>
    <message>
        <source>The MIDI file is invalid</source>
        <comment>37706</comment>
        <translation>Le fichier MIDI n&apos;est pas valide</translation>
    </message>
    <message>
        <source>The MIDI file counts time in SMPTE frames or has a time division of 0; it cannot be read.</source>
        <comment>37950</comment>
        <translation>Le fichier MIDI compte le temps en images SMPTE ou a une division temporelle nulle&#xa0;; il ne peut pas être lu.</translation>
    </message>
    <message>
        <source>%1
Cannot find this file.
Verify that the correct path and file name are given.</source>
        <comment>37951</comment>
        <translation>%1
Fichier introuvable.
Vérifiez que le chemin et le nom du fichier sont corrects.</translation>
    </message>
    <message>
        <source>Unable to write to %1, it is read-only or opened by someone else.</source>
        <comment>37952</comment>
        <translation>Impossible d&apos;écrire dans %1&#xa0;: le fichier est en lecture seule ou ouvert par quelqu&apos;un d&apos;autre.</translation>
    </message>
    <message>
        <source>Destination disk drive is full.</source>
        <comment>37953</comment>
        <translation>Le disque de destination est plein.</translation>
    </message>
    <message>
        <source>Encountered an unexpected error while writing %1.</source>
        <comment>37954</comment>
        <translation>Erreur inattendue lors de l&apos;écriture de %1.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <comment>61697</comment>
        <translation>Impossible d&apos;ouvrir le document.</translation>
    </message>
    <message>
        <source>The MIDI file is too large to import: it would need %1 measures; at most %2 can be imported.</source>
        <comment>37955</comment>
        <translation>Le fichier MIDI est trop grand pour être importé : il lui faudrait %1 mesures ; %2 au plus peuvent être importées.</translation>
    </message>
    <message>
        <source>Some notes of the MIDI file found no free course or place on the staff and were left out.
Notes left out: %1, from measure #%2</source>
        <comment>37956</comment>
        <translation>Des notes du fichier MIDI n&apos;ont trouvé ni chœur libre ni place sur la portée et ont été omises.
Notes omises : %1, à partir de la mesure n° %2</translation>
    </message>
    <message>
        <source>The MIDI file holds no notes to import.</source>
        <comment>37957</comment>
        <translation>Le fichier MIDI ne contient aucune note à importer.</translation>
    </message>
    <message>
        <source>The MIDI file has more tracks with notes than can be imported: %1 notes on %2 tracks were left out.</source>
        <comment>37958</comment>
        <translation>Le fichier MIDI a plus de pistes avec des notes qu&apos;il n&apos;est possible d&apos;en importer&#xa0;: %1 notes sur %2 pistes ont été omises.</translation>
    </message>
</context>
<context>
    <name>StringTable/midi-import</name>
    <message>
        <source>The tracks of a format 1 file, or the channels of a format 0 file; &quot;void&quot; marks one without notes.</source>
        <comment>328246</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Les pistes d&apos;un fichier de format 1, ou les canaux d&apos;un fichier de format 0&#xa0;; «&#xa0;vide&#xa0;» désigne une piste sans notes.</translation>
    </message>
    <message>
        <source>Imports this track as tablature, with the instrument tuning chosen after this dialog.</source>
        <comment>328248</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Importe cette piste en tablature, avec l&apos;accord de l&apos;instrument choisi après cette boîte de dialogue.</translation>
    </message>
    <message>
        <source>Imports this track as staff notation, its voices in layers.</source>
        <comment>328249</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Importe cette piste en notation sur portée, ses voix réparties en voix de la portée.</translation>
    </message>
    <message>
        <source>Imports this track; when cleared the track is left out.</source>
        <comment>328250</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Importe cette piste&#xa0;; décochée, la piste est ignorée.</translation>
    </message>
    <message>
        <source>The shortest note value that note times are moved to.</source>
        <comment>328253</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>La plus courte valeur de note sur laquelle les temps des notes sont alignés.</translation>
    </message>
    <message>
        <source>Pauses shorter than this note value are dropped: the note before them lasts until the next one.</source>
        <comment>328270</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Les silences plus courts que cette valeur de note sont supprimés&#xa0;: la note qui les précède dure jusqu&apos;à la suivante.</translation>
    </message>
    <message>
        <source>Drops the short pauses between notes.</source>
        <comment>328685</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Supprime les courts silences entre les notes.</translation>
    </message>
    <message>
        <source>Moves the times of the notes to the nearest multiple of the chosen note value.</source>
        <comment>328727</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Aligne les temps des notes sur le multiple le plus proche de la valeur de note choisie.</translation>
    </message>
    <message>
        <source>Puts at most two voices on a staff: a third and fourth voice go to a second staff below it.</source>
        <comment>328732</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Place au plus deux voix sur une portée&#xa0;: une troisième et une quatrième voix vont sur une seconde portée en dessous.</translation>
    </message>
    <message>
        <source>Divides the notes between two staves at the split note, treble clef above and bass clef below.</source>
        <comment>328733</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Répartit les notes entre deux portées à la note de partage, clé de sol en haut et clé de fa en bas.</translation>
    </message>
    <message>
        <source>The highest note of the lower staff of a grand staff: c is middle C.</source>
        <comment>328734</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>La note la plus haute de la portée inférieure d&apos;une double portée&#xa0;: la lettre c désigne le do central.</translation>
    </message>
    <message>
        <source>Keeps notes that sound together as separate voices; when cleared, each note ends where the next begins.</source>
        <comment>328735</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Garde comme voix séparées les notes qui sonnent ensemble&#xa0;; décochée, chaque note s&apos;arrête là où la suivante commence.</translation>
    </message>
    <message>
        <source>Writes the lyrics of the track under its notes.</source>
        <comment>328740</comment>
        <extracomment>What&apos;s This texts of the &quot;MIDI Import Options&quot; dialog: 327680 + the control&apos;s id</extracomment>
        <translation>Écrit les paroles de la piste sous ses notes.</translation>
    </message>
</context>
<context>
    <name>StringTable/midi-output</name>
    <message>
        <source>Cannot create MIDI event stream</source>
        <comment>37682</comment>
        <translation>Impossible de créer le flux d&apos;événements MIDI</translation>
    </message>
    <message>
        <source>The built-in synthesizer finds no General MIDI SoundFont (%1).</source>
        <comment>37960</comment>
        <translation>Le synthétiseur intégré ne trouve aucune SoundFont General MIDI (%1).</translation>
    </message>
    <message>
        <source>The built-in synthesizer cannot load the SoundFont %1.
%2</source>
        <comment>37961</comment>
        <translation>Le synthétiseur intégré ne peut pas charger la SoundFont %1.
%2</translation>
    </message>
    <message>
        <source>The built-in synthesizer cannot be started.
%1</source>
        <comment>37962</comment>
        <translation>Le synthétiseur intégré ne peut pas démarrer.
%1</translation>
    </message>
    <message>
        <source>The built-in synthesizer has no audio output.
%1</source>
        <comment>37963</comment>
        <translation>Le synthétiseur intégré n&apos;a pas de sortie audio.
%1</translation>
    </message>
    <message>
        <source>The MIDI output port %1 cannot be opened.
%2</source>
        <comment>37964</comment>
        <translation>Le port de sortie MIDI %1 ne peut pas être ouvert.
%2</translation>
    </message>
    <message>
        <source>The MIDI output port %1 is no longer available.
%2</source>
        <comment>37965</comment>
        <translation>Le port de sortie MIDI %1 n&apos;est plus disponible.
%2</translation>
    </message>
    <message>
        <source>Play can choose another output device in Options &gt; MIDI Device. Choose it now?</source>
        <comment>37966</comment>
        <translation>La lecture peut utiliser un autre périphérique de sortie dans Options &gt; Périphérique MIDI. Le choisir maintenant&#xa0;?</translation>
    </message>
</context>
<context>
    <name>StringTable/pageoptions</name>
    <message>
        <source>Fonts</source>
        <comment>37693</comment>
        <translation>Polices</translation>
    </message>
    <message>
        <source>Page &amp; Layout Options</source>
        <comment>37705</comment>
        <translation>Options de page &amp; mise en page</translation>
    </message>
    <message>
        <source>Size must be between %1 and %2 points.</source>
        <comment>38300</comment>
        <translation>La taille doit être comprise entre %1 et %2 points.</translation>
    </message>
    <message>
        <source>There is no font with that name.
Choose a font from the list of fonts.</source>
        <comment>38301</comment>
        <translation>Aucune police ne porte ce nom.
Choisissez une police dans la liste.</translation>
    </message>
    <message>
        <source>The %1 margin must be at least %2 mm.</source>
        <comment>38302</comment>
        <translation>La marge %1 doit être d&apos;au moins %2 mm.</translation>
    </message>
    <message>
        <source>The left and right margins leave no room on the paper.</source>
        <comment>38303</comment>
        <translation>Les marges gauche et droite ne laissent aucune place sur le papier.</translation>
    </message>
    <message>
        <source>The top and bottom margins leave no room on the paper.</source>
        <comment>38304</comment>
        <translation>Les marges haute et basse ne laissent aucune place sur le papier.</translation>
    </message>
    <message>
        <source>left</source>
        <comment>38305</comment>
        <translation>de gauche</translation>
    </message>
    <message>
        <source>right</source>
        <comment>38306</comment>
        <translation>de droite</translation>
    </message>
    <message>
        <source>top</source>
        <comment>38307</comment>
        <translation>du haut</translation>
    </message>
    <message>
        <source>bottom</source>
        <comment>38308</comment>
        <translation>du bas</translation>
    </message>
    <message>
        <source>The space between two systems on a page, in centimetres (0 to 10).</source>
        <comment>328038</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>L&apos;espace entre deux systèmes d&apos;une page, en centimètres (0 à 10).</translation>
    </message>
    <message>
        <source>The space between a section&apos;s heading and its first staff, in millimetres (0 to 50).</source>
        <comment>328153</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>L&apos;espace entre l&apos;en-tête d&apos;une section et sa première portée, en millimètres (0 à 50).</translation>
    </message>
    <message>
        <source>The space between a staff and the lyrics under it, in millimetres (0 to 10).</source>
        <comment>328087</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>L&apos;espace entre une portée et les paroles placées dessous, en millimètres (0 à 10).</translation>
    </message>
    <message>
        <source>The spacing of the notes in every section, in percent of the natural spacing (1 to 200).</source>
        <comment>328101</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>L&apos;espacement des notes dans toutes les sections, en pourcentage de l&apos;espacement naturel (1 à 200).</translation>
    </message>
    <message>
        <source>Places the systems of every page at the same heights, so that facing pages line up.</source>
        <comment>328012</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Place les systèmes de chaque page aux mêmes hauteurs, pour que les pages en regard s&apos;alignent.</translation>
    </message>
    <message>
        <source>Ends the staves of a section&apos;s last system at its last bar instead of running them to the right margin.</source>
        <comment>328037</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Termine les portées du dernier système d&apos;une section à sa dernière barre au lieu de les prolonger jusqu&apos;à la marge droite.</translation>
    </message>
    <message>
        <source>Prints this many systems on every page (0 to 16); 0 lets the pages take as many as fit.</source>
        <comment>328156</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime ce nombre de systèmes sur chaque page (0 à 16)&#xa0;; 0 laisse les pages en prendre autant qu&apos;elles peuvent en contenir.</translation>
    </message>
    <message>
        <source>A text printed at the foot of the pages.</source>
        <comment>327880</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Un texte imprimé au pied des pages.</translation>
    </message>
    <message>
        <source>The size of the editorial notes, in points (6 to 18).</source>
        <comment>327966</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>La taille des notes éditoriales, en points (6 à 18).</translation>
    </message>
    <message>
        <source>Prints the footnote on the first page only.</source>
        <comment>327958</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>N&apos;imprime la note de bas de page que sur la première page.</translation>
    </message>
    <message>
        <source>Prints the footnote at the left of the page; a page number on the left moves to the centre.</source>
        <comment>327961</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime la note de bas de page à gauche de la page&#xa0;; un numéro de page à gauche passe au centre.</translation>
    </message>
    <message>
        <source>Prints the footnote at the right of the page; a page number on the right moves to the centre.</source>
        <comment>327962</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime la note de bas de page à droite de la page&#xa0;; un numéro de page à droite passe au centre.</translation>
    </message>
    <message>
        <source>How page numbers print: # stands for the number, as in -#-.</source>
        <comment>327959</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>La forme des numéros de page&#xa0;: # tient lieu du numéro, comme dans -#-.</translation>
    </message>
    <message>
        <source>The number of the first page; 0 prints no page numbers and no table of contents.</source>
        <comment>327960</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Le numéro de la première page&#xa0;; 0 n&apos;imprime ni numéros de page ni table des matières.</translation>
    </message>
    <message>
        <source>The size of the page numbers, in points (6 to 18).</source>
        <comment>327967</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>La taille des numéros de page, en points (6 à 18).</translation>
    </message>
    <message>
        <source>Prints the page number at the left; a footnote on the left moves to the right.</source>
        <comment>327963</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime le numéro de page à gauche&#xa0;; une note de bas de page à gauche passe à droite.</translation>
    </message>
    <message>
        <source>Prints the page number in the middle of the page.</source>
        <comment>327964</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime le numéro de page au milieu de la page.</translation>
    </message>
    <message>
        <source>Prints the page number at the right; a footnote on the right moves to the left.</source>
        <comment>327965</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime le numéro de page à droite&#xa0;; une note de bas de page à droite passe à gauche.</translation>
    </message>
    <message>
        <source>Prints the page number at the top of the page instead of the foot.</source>
        <comment>328276</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime le numéro de page en haut de la page au lieu du pied.</translation>
    </message>
    <message>
        <source>Marks editorial notes with letters instead of numbers.</source>
        <comment>328211</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Marque les notes éditoriales par des lettres au lieu de chiffres.</translation>
    </message>
    <message>
        <source>Prints all editorial notes at the end of the section instead of at the foot of their pages.</source>
        <comment>328212</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime toutes les notes éditoriales à la fin de la section au lieu du pied de leurs pages.</translation>
    </message>
    <message>
        <source>The space between the free text and the footnotes at the foot of a page, in millimetres (0 to 30).</source>
        <comment>328185</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>L&apos;espace entre le texte libre et les notes de bas de page au pied d&apos;une page, en millimètres (0 à 30).</translation>
    </message>
    <message>
        <source>Chooses the tablature font and its size.</source>
        <comment>360452</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Choisit la police de la tablature et sa taille.</translation>
    </message>
    <message>
        <source>Chooses the font of the sections&apos; titles.</source>
        <comment>360454</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Choisit la police des titres des sections.</translation>
    </message>
    <message>
        <source>Chooses the font of the sections&apos; subtitles.</source>
        <comment>360450</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Choisit la police des sous-titres des sections.</translation>
    </message>
    <message>
        <source>Chooses the font of the third heading line, the editorial notes, the page numbers and the footnote.</source>
        <comment>360458</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Choisit la police de la troisième ligne d&apos;en-tête, des notes éditoriales, des numéros de page et de la note de bas de page.</translation>
    </message>
    <message>
        <source>Chooses the font of the lyrics.</source>
        <comment>360459</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Choisit la police des paroles.</translation>
    </message>
    <message>
        <source>Chooses the font of the bar numbers.</source>
        <comment>360453</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Choisit la police des numéros de mesure.</translation>
    </message>
    <message>
        <source>Chooses the font of the staff names.</source>
        <comment>360456</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Choisit la police des noms de portée.</translation>
    </message>
    <message>
        <source>The size of the staff-notation font, in points (6 to 16); it stays within 6 points of the tablature size.</source>
        <comment>328275</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>La taille de la police de notation sur portée, en points (6 à 16)&#xa0;; elle reste à 6 points au plus de la taille de la tablature.</translation>
    </message>
    <message>
        <source>Prints the staff notation in bold.</source>
        <comment>328786</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime la notation sur portée en gras.</translation>
    </message>
    <message>
        <source>The sections that print. Select some and press -&gt; to leave them out.</source>
        <comment>327976</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Les sections qui s&apos;impriment. Sélectionnez-en et appuyez sur -&gt; pour les exclure.</translation>
    </message>
    <message>
        <source>The sections that do not print. Select some and press &lt;- to print them again.</source>
        <comment>327977</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Les sections qui ne s&apos;impriment pas. Sélectionnez-en et appuyez sur &lt;- pour les imprimer de nouveau.</translation>
    </message>
    <message>
        <source>Leaves the selected sections out of printing; one section always stays printed.</source>
        <comment>327978</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Exclut de l&apos;impression les sections sélectionnées&#xa0;; une section reste toujours imprimée.</translation>
    </message>
    <message>
        <source>Prints the selected sections again.</source>
        <comment>327979</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime de nouveau les sections sélectionnées.</translation>
    </message>
    <message>
        <source>The notation size keeps within 6 points of the tablature size (%1 points): enter an integer between %2 and %3.</source>
        <comment>38743</comment>
        <extracomment>The Fonts page of the Page &amp; Layout Options: %1 is the tablature size, %2 and %3 the notation sizes allowed beside it</extracomment>
        <translation>La taille de la notation reste à moins de 6 points de celle de la tablature (%1 points) : entrez un nombre entier entre %2 et %3.</translation>
    </message>
</context>
<context>
    <name>StringTable/platform</name>
    <message>
        <source>Enter an integer.</source>
        <comment>61712</comment>
        <translation>Entrez un nombre entier.</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <comment>61713</comment>
        <translation>Entrez un nombre.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <comment>61714</comment>
        <translation>Entrez un nombre entier entre %1 et %2.</translation>
    </message>
    <message>
        <source>Enter a number between %1 and %2.</source>
        <comment>61715</comment>
        <translation>Entrez un nombre entre %1 et %2.</translation>
    </message>
    <message>
        <source>Enter an integer between 0 and 255.</source>
        <comment>61718</comment>
        <translation type="vanished">Entrez un nombre entier entre 0 et 255.</translation>
    </message>
    <message>
        <source>Enter a positive integer.</source>
        <comment>61719</comment>
        <translation>Entrez un nombre entier positif.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <comment>61900</comment>
        <translation>Format de fichier inattendu.</translation>
    </message>
    <message>
        <source>Tried to write to an archive opened for loading.</source>
        <comment>61901</comment>
        <translation>Tentative d&apos;écriture dans une archive ouverte en lecture.</translation>
    </message>
    <message>
        <source>Unexpected end of file while reading the document.</source>
        <comment>61902</comment>
        <translation>Fin de fichier inattendue lors de la lecture du document.</translation>
    </message>
    <message>
        <source>Tried to read from an archive opened for storing.</source>
        <comment>61903</comment>
        <translation>Tentative de lecture dans une archive ouverte en écriture.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <comment>61904</comment>
        <translation>Format de fichier inattendu.</translation>
    </message>
    <message>
        <source>Unexpected object in the file.</source>
        <comment>61905</comment>
        <translation>Objet inattendu dans le fichier.</translation>
    </message>
    <message>
        <source>Unsupported version of an object in the file.</source>
        <comment>61906</comment>
        <translation>Version d&apos;un objet du fichier non prise en charge.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <comment>61920</comment>
        <translation>Une erreur inattendue s&apos;est produite lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <comment>61921</comment>
        <translation>%1 est introuvable.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <comment>61922</comment>
        <translation>%1 contient un chemin non valide.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <comment>61923</comment>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: trop de fichiers sont ouverts.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <comment>61924</comment>
        <translation>L&apos;accès à %1 a été refusé.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <comment>61925</comment>
        <translation>Un descripteur de fichier non valide a été associé à %1.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <comment>61926</comment>
        <translation>Impossible de créer %1&#xa0;: le répertoire est plein.</translation>
    </message>
    <message>
        <source>An error occurred while seeking in %1.</source>
        <comment>61927</comment>
        <translation>Une erreur s&apos;est produite lors d&apos;un déplacement dans %1.</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <comment>61928</comment>
        <translation>Une erreur d&apos;entrée/sortie matérielle a été signalée lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <comment>61929</comment>
        <translation>Une violation de partage s&apos;est produite lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <comment>61930</comment>
        <translation>Une violation de verrouillage s&apos;est produite lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <comment>61931</comment>
        <translation>Disque plein lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <comment>61932</comment>
        <translation>Tentative d&apos;accès à %1 au-delà de sa fin.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <comment>61940</comment>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>An invalid argument was encountered.</source>
        <comment>61941</comment>
        <translation>Un argument non valide a été rencontré.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <comment>61942</comment>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
    </message>
    <message>
        <source>The file %1 would exceed the largest file size allowed.</source>
        <comment>61933</comment>
        <translation>Le fichier %1 dépasserait la taille de fichier maximale autorisée.</translation>
    </message>
    <message>
        <source>The file was made by a newer version of Velmaro, which this version cannot read.</source>
        <comment>61907</comment>
        <translation>Le fichier a été créé par une version plus récente de Velmaro&#xa0;; cette version ne peut pas le lire.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <comment>61934</comment>
        <translation>%1 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>%1 belongs to another user: its owner could not be kept, so the file was not replaced.</source>
        <comment>61935</comment>
        <translation>%1 appartient à un autre utilisateur&#xa0;: son propriétaire n&apos;a pas pu être conservé, le fichier n&apos;a donc pas été remplacé.</translation>
    </message>
</context>
<context>
    <name>StringTable/preview</name>
    <message>
        <source>Options</source>
        <comment>37701</comment>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <comment>61505</comment>
        <translation>&amp;Une page</translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <comment>61506</comment>
        <translation>&amp;Deux pages</translation>
    </message>
    <message>
        <source>Page %1</source>
        <comment>61507</comment>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Pages %1-%2</source>
        <comment>61508</comment>
        <translation>Pages %1-%2</translation>
    </message>
</context>
<context>
    <name>StringTable/printing</name>
    <message>
        <source>Could not start print job.</source>
        <comment>61702</comment>
        <translation>Impossible de lancer l&apos;impression.</translation>
    </message>
    <message>
        <source>Page %1 could not be printed. The print job was stopped.</source>
        <comment>38140</comment>
        <translation>La page %1 n&apos;a pas pu être imprimée. L&apos;impression a été arrêtée.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; does not exist. Nothing was printed.</source>
        <comment>38141</comment>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» n&apos;existe pas. Rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>on %1</source>
        <comment>38142</comment>
        <translation>sur %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <comment>38143</comment>
        <translation>vers %1</translation>
    </message>
</context>
<context>
    <name>StringTable/section</name>
    <message>
        <source>Some courses are not associated
with a note in measure %d
Please change instrument choice</source>
        <comment>37679</comment>
        <translation>Certains chœurs ne sont associés à aucune note
dans la mesure %d
Veuillez choisir un autre instrument</translation>
    </message>
    <message>
        <source>Instrument Tuning</source>
        <comment>37680</comment>
        <translation>Accord de l&apos;instrument</translation>
    </message>
    <message>
        <source>Some of the transposed notes in measure %d are no longer
associated with a course of the current instrument.
They will not be written to the transposed staff</source>
        <comment>37681</comment>
        <translation>Certaines notes transposées de la mesure %d ne correspondent plus
à aucun chœur de l&apos;instrument actuel.
Elles ne seront pas écrites sur la portée transposée</translation>
    </message>
    <message>
        <source>Cannot split measure in staff %d, layer %d
because there is only one note</source>
        <comment>37735</comment>
        <translation>Impossible de diviser la mesure dans la portée %d, voix %d
car elle ne contient qu&apos;une seule note</translation>
    </message>
    <message>
        <source>The instrument tuning sheet is not available.</source>
        <comment>61820</comment>
        <translation>La feuille d&apos;accord de l&apos;instrument n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Some notes in measure %d would leave the staff when transposed.
The staff is not transposed.</source>
        <comment>61821</comment>
        <translation>Certaines notes de la mesure %d sortiraient de la portée une fois transposées.
La portée n&apos;est pas transposée.</translation>
    </message>
</context>
<context>
    <name>StringTable/sectionoptions</name>
    <message>
        <source>Tablature &amp; Notation Styles</source>
        <comment>37694</comment>
        <translation>Styles de tablature &amp; notation</translation>
    </message>
    <message>
        <source>German Tablature</source>
        <comment>37702</comment>
        <translation>Tablature allemande</translation>
    </message>
    <message>
        <source>Section Options</source>
        <comment>37703</comment>
        <translation>Options de la section</translation>
    </message>
    <message>
        <source>Rearrange</source>
        <comment>37704</comment>
        <translation>Réorganiser</translation>
    </message>
    <message>
        <source>The title of the section, as it prints above its first system. Bold, italic, underline, colour and alignment are kept; the font is chosen on the Fonts page.</source>
        <comment>327881</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Le titre de la section, tel qu&apos;il s&apos;imprime au-dessus de son premier système. Le gras, l&apos;italique, le soulignement, la couleur et l&apos;alignement sont conservés&#xa0;; la police se choisit à la page Polices.</translation>
    </message>
    <message>
        <source>The composer&apos;s name or a third heading line, printed under the subtitle.</source>
        <comment>327882</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Le nom du compositeur ou une troisième ligne d&apos;en-tête, imprimé sous le sous-titre.</translation>
    </message>
    <message>
        <source>Writes French tablature letters in the spaces between the lines instead of on them.</source>
        <comment>327883</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Écrit les lettres de la tablature française dans les interlignes au lieu de sur les lignes.</translation>
    </message>
    <message>
        <source>The subtitle of the section, printed under its title.</source>
        <comment>327948</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Le sous-titre de la section, imprimé sous son titre.</translation>
    </message>
    <message>
        <source>Added to the bar numbers: bar 1 prints as 1 plus this number.</source>
        <comment>327953</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Ajouté aux numéros de mesure&#xa0;: la mesure 1 s&apos;imprime comme 1 plus ce nombre.</translation>
    </message>
    <message>
        <source>Numbers every bar whose number is a multiple of this one (0 to 255); 0 numbers none.</source>
        <comment>327954</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Numérote chaque mesure dont le numéro est un multiple de celui-ci (0 à 255)&#xa0;; 0 n&apos;en numérote aucune.</translation>
    </message>
    <message>
        <source>Prints the titles of every section at the left margin.</source>
        <comment>327955</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime les titres de toutes les sections à la marge gauche.</translation>
    </message>
    <message>
        <source>Prints the titles of every section centred between the margins.</source>
        <comment>327956</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime les titres de toutes les sections centrés entre les marges.</translation>
    </message>
    <message>
        <source>Stretches the bars of every system to the right margin.</source>
        <comment>327974</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Étire les mesures de chaque système jusqu&apos;à la marge droite.</translation>
    </message>
    <message>
        <source>Begins the section at the top of a new page.</source>
        <comment>327980</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Commence la section en haut d&apos;une nouvelle page.</translation>
    </message>
    <message>
        <source>Prints no page number on the page where the section begins.</source>
        <comment>327981</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>N&apos;imprime pas de numéro sur la page où commence la section.</translation>
    </message>
    <message>
        <source>Spaces the notes in proportion to their values.</source>
        <comment>328004</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Espace les notes proportionnellement à leurs valeurs.</translation>
    </message>
    <message>
        <source>The number of lines of the tablature staff.</source>
        <comment>328005</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Le nombre de lignes de la portée de tablature.</translation>
    </message>
    <message>
        <source>Prints fermatas over the rhythm signs instead of over the letters.</source>
        <comment>328006</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime les points d&apos;orgue au-dessus des signes rythmiques au lieu des lettres.</translation>
    </message>
    <message>
        <source>Draws the tablature rhythm signs with the stems of the tablature font.</source>
        <comment>328036</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Dessine les signes rythmiques de la tablature avec les hampes de la police de tablature.</translation>
    </message>
    <message>
        <source>Chooses the staff whose values the page shows.</source>
        <comment>328039</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Choisit la portée dont la page affiche les valeurs.</translation>
    </message>
    <message>
        <source>Moves the first system of the section in from the left margin, in centimetres (0 to 5).</source>
        <comment>328040</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Décale le premier système de la section par rapport à la marge gauche, en centimètres (0 à 5).</translation>
    </message>
    <message>
        <source>Breaks the bar lines between the staves of a system.</source>
        <comment>328043</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Interrompt les barres de mesure entre les portées d&apos;un système.</translation>
    </message>
    <message>
        <source>Ends each line of staff notation with a direct, which shows the first note of the next line.</source>
        <comment>328044</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Termine chaque ligne de notation sur portée par un guidon, qui indique la première note de la ligne suivante.</translation>
    </message>
    <message>
        <source>The smallest space between two signs, in hundredths of a millimetre (10 to 1200).</source>
        <comment>328057</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Le plus petit espace entre deux signes, en centièmes de millimètre (10 à 1200).</translation>
    </message>
    <message>
        <source>Draws the slurs of this staff thicker.</source>
        <comment>328100</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Dessine plus épaisses les liaisons de cette portée.</translation>
    </message>
    <message>
        <source>Chooses the layer whose stems the page shows.</source>
        <comment>328102</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Choisit la voix dont la page affiche les hampes.</translation>
    </message>
    <message>
        <source>The space of the double whole note against the smallest step (1 to 2).</source>
        <comment>328103</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>L&apos;espace de la brève par rapport au plus petit pas (1 à 2).</translation>
    </message>
    <message>
        <source>The space of the whole note against the smallest step (1 to 2).</source>
        <comment>328104</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>L&apos;espace de la ronde par rapport au plus petit pas (1 à 2).</translation>
    </message>
    <message>
        <source>The space of the half note against the smallest step (1 to 2).</source>
        <comment>328105</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>L&apos;espace de la blanche par rapport au plus petit pas (1 à 2).</translation>
    </message>
    <message>
        <source>The space of the quarter note against the smallest step (1 to 2).</source>
        <comment>328106</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>L&apos;espace de la noire par rapport au plus petit pas (1 à 2).</translation>
    </message>
    <message>
        <source>The space of the eighth note against the smallest step (1 to 2).</source>
        <comment>328107</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>L&apos;espace de la croche par rapport au plus petit pas (1 à 2).</translation>
    </message>
    <message>
        <source>The space of the sixteenth note against the smallest step (1 to 2).</source>
        <comment>328108</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>L&apos;espace de la double croche par rapport au plus petit pas (1 à 2).</translation>
    </message>
    <message>
        <source>The space of the thirty-second note against the smallest step (1 to 2).</source>
        <comment>328109</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>L&apos;espace de la triple croche par rapport au plus petit pas (1 à 2).</translation>
    </message>
    <message>
        <source>The space of the four-whole-note value against the smallest step (0 to 2); 0 packs every value.</source>
        <comment>328111</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>L&apos;espace de la longue par rapport au plus petit pas (0 à 2)&#xa0;; 0 resserre toutes les valeurs.</translation>
    </message>
    <message>
        <source>Fixes the stems only where another layer has notes at the same time.</source>
        <comment>328113</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Fixe les hampes uniquement là où une autre voix a des notes au même moment.</translation>
    </message>
    <message>
        <source>Draws every stem of this layer downwards.</source>
        <comment>328114</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Dessine toutes les hampes de cette voix vers le bas.</translation>
    </message>
    <message>
        <source>Draws every stem of this layer upwards.</source>
        <comment>328115</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Dessine toutes les hampes de cette voix vers le haut.</translation>
    </message>
    <message>
        <source>Gives every note the same space.</source>
        <comment>328117</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Donne le même espace à chaque note.</translation>
    </message>
    <message>
        <source>Spaces the notes as modern engraving does: longer values get a little more room.</source>
        <comment>328118</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Espace les notes comme la gravure moderne&#xa0;: les valeurs longues reçoivent un peu plus de place.</translation>
    </message>
    <message>
        <source>The first bar that carries a number.</source>
        <comment>328125</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>La première mesure qui porte un numéro.</translation>
    </message>
    <message>
        <source>Stretches the last bar of the section to the right margin.</source>
        <comment>328126</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Étire la dernière mesure de la section jusqu&apos;à la marge droite.</translation>
    </message>
    <message>
        <source>Numbers the first bar of every system.</source>
        <comment>328127</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Numérote la première mesure de chaque système.</translation>
    </message>
    <message>
        <source>Prints the numbers on the first staff of every group of staves.</source>
        <comment>328128</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime les numéros sur la première portée de chaque groupe de portées.</translation>
    </message>
    <message>
        <source>Prints every bar number in a box.</source>
        <comment>328129</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime chaque numéro de mesure dans un cadre.</translation>
    </message>
    <message>
        <source>Prints the words of this staff above its notes.</source>
        <comment>328150</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime les paroles de cette portée au-dessus de ses notes.</translation>
    </message>
    <message>
        <source>The height of the lines of first and second endings (1 to 20).</source>
        <comment>328154</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>La hauteur des lignes de première et seconde fois (1 à 20).</translation>
    </message>
    <message>
        <source>Places this many bars on every system (0 to 32); 0 lets the systems take as many as fit.</source>
        <comment>328186</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Place ce nombre de mesures sur chaque système (0 à 32)&#xa0;; 0 laisse les systèmes en prendre autant qu&apos;ils peuvent en contenir.</translation>
    </message>
    <message>
        <source>Chooses the form of German tablature.</source>
        <comment>328188</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Choisit la forme de la tablature allemande.</translation>
    </message>
    <message>
        <source>Chooses how the tablature is written: Italian, French, Spanish or guitar, Neapolitan, or German.</source>
        <comment>328189</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Choisit l&apos;écriture de la tablature&#xa0;: italienne, française, espagnole ou de guitare, napolitaine ou allemande.</translation>
    </message>
    <message>
        <source>Makes this staff a continuo staff with figures under its bass.</source>
        <comment>328191</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Fait de cette portée une portée de continuo, avec des chiffres sous sa basse.</translation>
    </message>
    <message>
        <source>Prints the tempo markings of the bars.</source>
        <comment>328223</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime les indications de tempo des mesures.</translation>
    </message>
    <message>
        <source>Chooses the shape of the tablature rhythm signs: flags or notes.</source>
        <comment>328271</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Choisit la forme des signes rythmiques de la tablature&#xa0;: crochets ou notes.</translation>
    </message>
    <message>
        <source>Chooses the note heads of staff notation: lozenges or ovals.</source>
        <comment>328272</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Choisit les têtes de notes de la notation sur portée&#xa0;: losanges ou ovales.</translation>
    </message>
    <message>
        <source>Deletes the displacements of the notes in the chords of the section when the options are applied.</source>
        <comment>328278</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Supprime les décalages des notes dans les accords de la section lorsque les options sont appliquées.</translation>
    </message>
    <message>
        <source>Chooses whether a rhythm sign with one flag stands for a quarter note or for a half note.</source>
        <comment>328682</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Indique si un signe rythmique à un crochet vaut une noire ou une blanche.</translation>
    </message>
    <message>
        <source>Applies the values of this page to every section of the document.</source>
        <comment>328714</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>Applique les valeurs de cette page à toutes les sections du document.</translation>
    </message>
    <message>
        <source>The space between this staff and the next one, in centimetres (0 to 10).</source>
        <comment>328717</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>L&apos;espace entre cette portée et la suivante, en centimètres (0 à 10).</translation>
    </message>
    <message>
        <source>The thickness of slurs and forks (0 to 4).</source>
        <comment>328759</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>L&apos;épaisseur des liaisons et des soufflets (0 à 4).</translation>
    </message>
    <message>
        <source>Lists no entry for this section in the table of contents.</source>
        <comment>328767</comment>
        <extracomment>What&apos;s This texts of the controls: 327680 + the control&apos;s id</extracomment>
        <translation>N&apos;inscrit pas cette section dans la table des matières.</translation>
    </message>
    <message>
        <source>Enter a number between 1 and 2, or 0 as the factor of 4 to pack the notes.</source>
        <comment>38740</comment>
        <extracomment>A scaling factor of the Note Spacing page typed below 1 while the notes are not packed</extracomment>
        <translation>Entrez un nombre entre 1 et 2, ou 0 comme facteur de 4 pour serrer les notes.</translation>
    </message>
</context>
<context>
    <name>StringTable/tabdrawing</name>
    <message>
        <source>Position higher than 12th fret
cannot be converted in Neapolitan tablature at measure #%d</source>
        <comment>37643</comment>
        <translation type="vanished">Une position au-delà de la 12e frette
ne peut pas être convertie en tablature napolitaine à la mesure n° %d</translation>
    </message>
    <message>
        <source>Position higher than 12th fret
cannot be converted in German tablature at measure #%d</source>
        <comment>37644</comment>
        <translation type="vanished">Une position au-delà de la 12e frette
ne peut pas être convertie en tablature allemande à la mesure n° %d</translation>
    </message>
    <message>
        <source>Stopped basses lower than 8th course
cannot be converted in Italian tablature at measure #%d</source>
        <comment>37645</comment>
        <translation type="vanished">Les basses touchées plus graves que le 8e chœur
ne peuvent pas être converties en tablature italienne à la mesure n° %d</translation>
    </message>
    <message>
        <source>Basses lower than 14th course cannot be converted
in French tablature at measure #%d</source>
        <comment>37646</comment>
        <translation type="vanished">Les basses plus graves que le 14e chœur ne peuvent pas être converties
en tablature française à la mesure n° %d</translation>
    </message>
    <message>
        <source>Bass courses below the 6th course
cannot be shown in Neapolitan tablature at measure #%d</source>
        <comment>61810</comment>
        <translation type="vanished">Les chœurs graves au-dessous du 6e chœur
ne peuvent pas être notés en tablature napolitaine à la mesure n° %d</translation>
    </message>
    <message>
        <source>Bass courses below the 6th course
cannot be shown in German tablature at measure #%d</source>
        <comment>61811</comment>
        <translation type="vanished">Les chœurs graves au-dessous du 6e chœur
ne peuvent pas être notés en tablature allemande à la mesure n° %d</translation>
    </message>
    <message>
        <source>Bass courses below the 6th course
cannot be shown in Neapolitan tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>61810</comment>
        <translation>Les chœurs graves au-dessous du 6e chœur
ne peuvent pas être notés en tablature napolitaine à la mesure n° %1
Mesures aux notes omises : %2</translation>
    </message>
    <message>
        <source>Bass courses below the 6th course
cannot be shown in German tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>61811</comment>
        <translation>Les chœurs graves au-dessous du 6e chœur
ne peuvent pas être notés en tablature allemande à la mesure n° %1
Mesures aux notes omises : %2</translation>
    </message>
    <message>
        <source>Position higher than 12th fret
cannot be converted in Neapolitan tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>37643</comment>
        <translation>Une position au-delà de la 12e frette
ne peut pas être convertie en tablature napolitaine à la mesure n° %1
Mesures aux notes omises : %2</translation>
    </message>
    <message>
        <source>Position higher than 12th fret
cannot be converted in German tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>37644</comment>
        <translation>Une position au-delà de la 12e frette
ne peut pas être convertie en tablature allemande à la mesure n° %1
Mesures aux notes omises : %2</translation>
    </message>
    <message>
        <source>Stopped basses lower than 8th course
cannot be converted in Italian tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>37645</comment>
        <translation>Les basses touchées plus graves que le 8e chœur
ne peuvent pas être converties en tablature italienne à la mesure n° %1
Mesures aux notes omises : %2</translation>
    </message>
    <message>
        <source>Basses lower than 14th course cannot be converted
in French tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>37646</comment>
        <translation>Les basses plus graves que le 14e chœur ne peuvent pas être converties
en tablature française à la mesure n° %1
Mesures aux notes omises : %2</translation>
    </message>
    <message>
        <source>Stopped basses lower than 8th course
cannot be converted in Spanish tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>61812</comment>
        <translation>Les basses touchées plus graves que le 8e chœur
ne peuvent pas être converties en tablature espagnole à la mesure n° %1
Mesures aux notes omises : %2</translation>
    </message>
    <message>
        <source>A second bass struck with another
cannot be shown in Italian tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>61813</comment>
        <translation>Une seconde basse frappée avec une autre
ne peut pas être notée en tablature italienne à la mesure n° %1
Mesures aux notes omises : %2</translation>
    </message>
    <message>
        <source>A second bass struck with another
cannot be shown in Spanish tablature at measure #%1
Measures with notes left out: %2</source>
        <comment>61814</comment>
        <translation>Une seconde basse frappée avec une autre
ne peut pas être notée en tablature espagnole à la mesure n° %1
Mesures aux notes omises : %2</translation>
    </message>
    <message>
        <source>Bass courses below the 6th course
cannot be shown on French staves of five or four lines at measure #%1
Measures with notes left out: %2</source>
        <comment>61815</comment>
        <translation>Les chœurs graves au-dessous du 6e chœur
ne peuvent pas être notés sur une portée française de cinq ou quatre lignes à la mesure n° %1
Mesures aux notes omises : %2</translation>
    </message>
    <message>
        <source>Bass courses below the 6th course
cannot be shown on Italian staves of five or four lines at measure #%1
Measures with notes left out: %2</source>
        <comment>61816</comment>
        <translation>Les chœurs graves au-dessous du 6e chœur
ne peuvent pas être notés sur une portée italienne de cinq ou quatre lignes à la mesure n° %1
Mesures aux notes omises : %2</translation>
    </message>
    <message>
        <source>Notes on the 6th course
cannot be shown on Italian staves of four lines at measure #%1
Measures with notes left out: %2</source>
        <comment>61817</comment>
        <translation>Les notes du 6e chœur
ne peuvent pas être notées sur une portée italienne de quatre lignes à la mesure n° %1
Mesures aux notes omises : %2</translation>
    </message>
</context>
<context>
    <name>StringTable/texteditor</name>
    <message>
        <source>This is not a valid number.</source>
        <comment>37686</comment>
        <translation>Ce n&apos;est pas un nombre valide.</translation>
    </message>
    <message>
        <source>The number must be between 1 and 1638.</source>
        <comment>37687</comment>
        <translation>Le nombre doit être compris entre 1 et 1638.</translation>
    </message>
    <message>
        <source> - Preface</source>
        <comment>37695</comment>
        <translation> - Préface</translation>
    </message>
    <message>
        <source> - Postscript</source>
        <comment>37696</comment>
        <translation> - Postface</translation>
    </message>
    <message>
        <source> - Table of Contents</source>
        <comment>37697</comment>
        <translation> - Table des matières</translation>
    </message>
    <message>
        <source> - Text at beginning</source>
        <comment>37698</comment>
        <translation> - Texte au début</translation>
    </message>
    <message>
        <source> - Text at end</source>
        <comment>37699</comment>
        <translation> - Texte à la fin</translation>
    </message>
    <message>
        <source> - Cover page</source>
        <comment>37700</comment>
        <translation> - Page de titre</translation>
    </message>
    <message>
        <source>Rich Text (RTF)
text with font and paragraph formatting</source>
        <comment>61590</comment>
        <translation>Texte enrichi (RTF)
texte avec mise en forme des caractères et des paragraphes</translation>
    </message>
    <message>
        <source>Unformatted Text
text without any formatting</source>
        <comment>61591</comment>
        <translation>Texte sans mise en forme
texte sans aucune mise en forme</translation>
    </message>
    <message>
        <source>Command failed.</source>
        <comment>61705</comment>
        <translation>La commande a échoué.</translation>
    </message>
    <message>
        <source>Failed to create object.</source>
        <comment>61839</comment>
        <translation>Impossible de créer l&apos;objet.</translation>
    </message>
    <message>
        <source>Picture
the picture, embedded in the text</source>
        <comment>38320</comment>
        <translation>Image
l&apos;image, incorporée dans le texte</translation>
    </message>
    <message>
        <source>Change the current selection font
Change Font</source>
        <comment>165</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Changer la police de la sélection
Police</translation>
    </message>
    <message>
        <source>Change the current selection font size
Font Size</source>
        <comment>166</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Changer la taille de police de la sélection
Taille de police</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <comment>32780</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Annuler la dernière action
Annuler</translation>
    </message>
    <message>
        <source>Set the current selection to bold
Bold</source>
        <comment>32799</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Mettre la sélection en gras
Gras</translation>
    </message>
    <message>
        <source>Set the current selection to italic
Italic</source>
        <comment>32905</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Mettre la sélection en italique
Italique</translation>
    </message>
    <message>
        <source>Underline the selection with a simple line
Simple underline</source>
        <comment>33011</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Souligner la sélection d&apos;un trait simple
Soulignement simple</translation>
    </message>
    <message>
        <source>Underline the selection with a dotted line
Dotted underline</source>
        <comment>33012</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Souligner la sélection d&apos;un pointillé
Soulignement pointillé</translation>
    </message>
    <message>
        <source>Underline the selection with a dashed line
Dashed underline</source>
        <comment>33013</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Souligner la sélection d&apos;un trait en tirets
Soulignement en tirets</translation>
    </message>
    <message>
        <source>Underline the selection with a dash-dot line
Dash-dot underline</source>
        <comment>33014</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Souligner la sélection d&apos;un trait mixte tiret-point
Soulignement tiret-point</translation>
    </message>
    <message>
        <source>Underline the selection with a dash-dot-dot line
Dash-dot-dot underline</source>
        <comment>33015</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Souligner la sélection d&apos;un trait mixte tiret-point-point
Soulignement tiret-point-point</translation>
    </message>
    <message>
        <source>Underline the selection with a wave line
Wave underline</source>
        <comment>33016</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Souligner la sélection d&apos;une ligne ondulée
Soulignement ondulé</translation>
    </message>
    <message>
        <source>Underline the selection with a thick line
Thick underline</source>
        <comment>33017</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Souligner la sélection d&apos;un trait épais
Soulignement épais</translation>
    </message>
    <message>
        <source>The current selection as superscript
Superscript</source>
        <comment>33036</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Mettre la sélection en exposant
Exposant</translation>
    </message>
    <message>
        <source>The current selection as subscript
Subscript</source>
        <comment>33037</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Mettre la sélection en indice
Indice</translation>
    </message>
    <message>
        <source>Change the current selection character color
Character color</source>
        <comment>32906</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Changer la couleur des caractères de la sélection
Couleur des caractères</translation>
    </message>
    <message>
        <source>Change the current selection background color
Background color</source>
        <comment>33043</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Changer la couleur de fond de la sélection
Couleur de fond</translation>
    </message>
    <message>
        <source>Align paragraph to left margin
Left align</source>
        <comment>32909</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Aligner le paragraphe sur la marge gauche
Aligné à gauche</translation>
    </message>
    <message>
        <source>Align paragraph to right margin
Right align</source>
        <comment>32911</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Aligner le paragraphe sur la marge droite
Aligné à droite</translation>
    </message>
    <message>
        <source>Center the current paragraph in the page
Center paragraph</source>
        <comment>32910</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Centrer le paragraphe courant dans la page
Centrer le paragraphe</translation>
    </message>
    <message>
        <source>Full justify paragraph
Justify</source>
        <comment>32912</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Justifier le paragraphe
Justifier</translation>
    </message>
    <message>
        <source>Single line spacing
Single line spacing</source>
        <comment>33039</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Interligne simple
Interligne simple</translation>
    </message>
    <message>
        <source>One and half line spacing
1.5 line spacing</source>
        <comment>33040</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Interligne d&apos;une ligne et demie
Interligne 1,5</translation>
    </message>
    <message>
        <source>Double line spacing
Double line spacing</source>
        <comment>33041</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Interligne double
Interligne double</translation>
    </message>
    <message>
        <source>Marks every paragraph with a dot
Dotted list</source>
        <comment>33020</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Marque chaque paragraphe d&apos;une puce
Liste à puces</translation>
    </message>
    <message>
        <source>Marks every paragraph with a progressive number
Numbered list</source>
        <comment>33021</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Marque chaque paragraphe d&apos;un numéro progressif
Liste numérotée</translation>
    </message>
    <message>
        <source>Marks every paragraph with a progressive lowercase letter
Alphabetic list</source>
        <comment>33022</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Marque chaque paragraphe d&apos;une lettre minuscule progressive
Liste alphabétique</translation>
    </message>
    <message>
        <source>Marks every paragraph with a progressive uppercase letter
Alphabetic list</source>
        <comment>33023</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Marque chaque paragraphe d&apos;une lettre majuscule progressive
Liste alphabétique</translation>
    </message>
    <message>
        <source>Marks every paragraph with a progressive lowercase numeral
Numeral list</source>
        <comment>33024</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Marque chaque paragraphe d&apos;un chiffre romain minuscule progressif
Liste en chiffres romains</translation>
    </message>
    <message>
        <source>Marks every paragraph with a progressive uppercase numeral
Numeral list</source>
        <comment>33025</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Marque chaque paragraphe d&apos;un chiffre romain majuscule progressif
Liste en chiffres romains</translation>
    </message>
    <message>
        <source>Number, letters and numerals have right parenthesis
Right parenthesis</source>
        <comment>33027</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Numéros, lettres et chiffres romains suivis d&apos;une parenthèse
Parenthèse fermante</translation>
    </message>
    <message>
        <source>Number, letters and numerals are enclosed in parenthesis
Enclose in parenthesis</source>
        <comment>33028</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Numéros, lettres et chiffres romains entre parenthèses
Entre parenthèses</translation>
    </message>
    <message>
        <source>Number, letters and numerals have a dot to the right
Right dots</source>
        <comment>33029</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Numéros, lettres et chiffres romains suivis d&apos;un point
Point à droite</translation>
    </message>
    <message>
        <source>Number, letters and numerals have no parenthesis nor dots
Plain numeral</source>
        <comment>33030</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Numéros, lettres et chiffres romains sans parenthèse ni point
Numéro simple</translation>
    </message>
    <message>
        <source>No numbers or letter
No numbers</source>
        <comment>33031</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Ni numéros ni lettres
Sans numérotation</translation>
    </message>
    <message>
        <source>Paste from the clipboard and embed objects
Special Paste</source>
        <comment>32829</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Coller depuis le presse-papiers en incorporant les objets
Collage spécial</translation>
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
        <translation>po</translation>
    </message>
    <message>
        <source>inch</source>
        <comment>171</comment>
        <extracomment>The ruler&apos;s units</extracomment>
        <translation>pouce</translation>
    </message>
    <message>
        <source>inches</source>
        <comment>172</comment>
        <extracomment>The ruler&apos;s units</extracomment>
        <translation>pouces</translation>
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
        <translation>Ajoute un chapitre vide après celui qui est affiché, et l&apos;affiche.</translation>
    </message>
    <message>
        <source>Deletes the chapter shown, its text and its pictures; the next chapter is shown.</source>
        <comment>328748</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Supprime le chapitre affiché, son texte et ses images&#xa0;; le chapitre suivant s&apos;affiche.</translation>
    </message>
    <message>
        <source>Shows the chapter before this one, keeping what you wrote here.</source>
        <comment>328746</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Affiche le chapitre précédent, en conservant ce que vous avez écrit ici.</translation>
    </message>
    <message>
        <source>Shows the chapter after this one, keeping what you wrote here.</source>
        <comment>328747</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Affiche le chapitre suivant, en conservant ce que vous avez écrit ici.</translation>
    </message>
    <message>
        <source>Prints a table of contents with the header written above; when cleared there is none, and the header is left empty.</source>
        <comment>328686</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime une table des matières précédée de l&apos;en-tête écrit ci-dessus&#xa0;; décochée, il n&apos;y a pas de table et l&apos;en-tête reste vide.</translation>
    </message>
    <message>
        <source>The size of the entries of the table of contents, in points (8 to 22).</source>
        <comment>328692</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>La taille des entrées de la table des matières, en points (8 à 22).</translation>
    </message>
    <message>
        <source>Leaves a blank page after the table of contents.</source>
        <comment>328712</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Laisse une page blanche après la table des matières.</translation>
    </message>
    <message>
        <source>Joins each entry to its page number with a dotted line.</source>
        <comment>328715</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Relie chaque entrée à son numéro de page par une ligne pointillée.</translation>
    </message>
    <message>
        <source>Joins each entry to its page number with a solid line.</source>
        <comment>328716</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Relie chaque entrée à son numéro de page par un trait plein.</translation>
    </message>
    <message>
        <source>Numbers the entries of the table of contents.</source>
        <comment>328697</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Numérote les entrées de la table des matières.</translation>
    </message>
    <message>
        <source>Prints the table of contents in two columns.</source>
        <comment>328690</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime la table des matières sur deux colonnes.</translation>
    </message>
    <message>
        <source>Lists each section&apos;s subtitle under its title.</source>
        <comment>328689</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Indique le sous-titre de chaque section sous son titre.</translation>
    </message>
    <message>
        <source>Prints the table of contents at the end of the document instead of after the preface.</source>
        <comment>328696</comment>
        <extracomment>What&apos;s This texts of the chapter editor&apos;s and the contents editor&apos;s controls: 327680 + the control&apos;s id</extracomment>
        <translation>Imprime la table des matières à la fin du document au lieu d&apos;après la préface.</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s contents in a form chosen from a list
Paste Special</source>
        <comment>57639</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Coller le contenu du presse-papiers sous une forme choisie dans une liste
Collage spécial</translation>
    </message>
    <message>
        <source>Insert a picture from a file into the text
Insert Object</source>
        <comment>57856</comment>
        <extracomment>The format bar&apos;s commands: the prompt, a line break and the tooltip</extracomment>
        <translation>Insérer dans le texte une image provenant d&apos;un fichier
Insérer un objet</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; is not installed.</source>
        <comment>38321</comment>
        <translation>La police «&#xa0;%1&#xa0;» n&apos;est pas installée.</translation>
    </message>
    <message>
        <source>The linked file %1 cannot be found. The picture stays as it was last read from it.</source>
        <comment>38322</comment>
        <translation>Le fichier lié %1 est introuvable. L&apos;image reste telle qu&apos;elle a été lue pour la dernière fois.</translation>
    </message>
    <message>
        <source>The picture cannot be opened for editing.</source>
        <comment>38323</comment>
        <translation>L&apos;image ne peut pas être ouverte pour modification.</translation>
    </message>
    <message>
        <source>SVG Drawing
the drawing, embedded in the text as a picture</source>
        <comment>38324</comment>
        <translation>Dessin SVG
le dessin, incorporé dans le texte comme image</translation>
    </message>
    <message>
        <source>PDF Document
the document&apos;s first page, embedded in the text as a picture</source>
        <comment>38325</comment>
        <translation>Document PDF
la première page du document, incorporée dans le texte comme image</translation>
    </message>
</context>
<context>
    <name>StringTable/tunings</name>
    <message>
        <source>Renaissance 6 courses</source>
        <comment>37711</comment>
        <translation>Renaissance 6 chœurs</translation>
    </message>
    <message>
        <source>Renaissance 7 courses</source>
        <comment>37712</comment>
        <translation>Renaissance 7 chœurs</translation>
    </message>
    <message>
        <source>Renaissance 8 courses</source>
        <comment>37713</comment>
        <translation>Renaissance 8 chœurs</translation>
    </message>
    <message>
        <source>Archlute</source>
        <comment>37715</comment>
        <translation>Archiluth</translation>
    </message>
    <message>
        <source>Baroque guitar</source>
        <comment>37718</comment>
        <translation>Guitare baroque</translation>
    </message>
    <message>
        <source>Classical guitar</source>
        <comment>37719</comment>
        <translation>Guitare classique</translation>
    </message>
    <message>
        <source>Custom tuning</source>
        <comment>37720</comment>
        <translation>Accord personnalisé</translation>
    </message>
    <message>
        <source>Renaissance guitar (temple viejo)</source>
        <comment>37726</comment>
        <translation>Guitare Renaissance (temple viejo)</translation>
    </message>
    <message>
        <source>Renaissance guitar (temple nuevo)</source>
        <comment>37727</comment>
        <translation>Guitare Renaissance (temple nuevo)</translation>
    </message>
    <message>
        <source>Cittern 4c (Italian tuning)</source>
        <comment>37728</comment>
        <translation>Cistre 4 ch. (accord italien)</translation>
    </message>
    <message>
        <source>Cittern 4c (French tuning)</source>
        <comment>37729</comment>
        <translation>Cistre 4 ch. (accord français)</translation>
    </message>
    <message>
        <source>Cittern 6c (Dorastino)</source>
        <comment>37730</comment>
        <translation>Cistre 6 ch. (Dorastino)</translation>
    </message>
    <message>
        <source>Cittern 6c (Talmer)</source>
        <comment>37731</comment>
        <translation>Cistre 6 ch. (Talmer)</translation>
    </message>
    <message>
        <source>Cittern 6c (Hostov)</source>
        <comment>37732</comment>
        <translation>Cistre 6 ch. (Hostov)</translation>
    </message>
    <message>
        <source>Cittern 6c (Quilbertus)</source>
        <comment>37733</comment>
        <translation>Cistre 6 ch. (Quilbertus)</translation>
    </message>
    <message>
        <source>The first course of the renaissance lute or chitarrone chosen: the whole tuning moves with it.</source>
        <comment>327996</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Le premier chœur du luth Renaissance ou du chitarrone choisi&#xa0;: tout l&apos;accord se déplace avec lui.</translation>
    </message>
    <message>
        <source>The tunings to choose from: the built-in ones, your own (in italics) and the staff&apos;s custom tuning.</source>
        <comment>328743</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Les accords proposés&#xa0;: les accords intégrés, les vôtres (en italique) et l&apos;accord personnalisé de la portée.</translation>
    </message>
    <message>
        <source>Writes the staff&apos;s tuning course by course, and can keep it under a name among your own tunings.</source>
        <comment>327995</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Écrit l&apos;accord de la portée chœur par chœur, et peut le conserver sous un nom parmi vos propres accords.</translation>
    </message>
    <message>
        <source>Re-fits the staff&apos;s notes to the new tuning so that they sound as before.</source>
        <comment>328239</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Réadapte les notes de la portée au nouvel accord pour qu&apos;elles sonnent comme avant.</translation>
    </message>
    <message>
        <source>Moves the staff&apos;s notes with the first course, so that the tablature keeps its shapes.</source>
        <comment>328240</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Déplace les notes de la portée avec le premier chœur, pour que la tablature garde ses positions.</translation>
    </message>
    <message>
        <source>Tick when course 1 has an octave string.</source>
        <comment>328254</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Cochez si le chœur 1 a une corde à l&apos;octave.</translation>
    </message>
    <message>
        <source>Tick when course 2 has an octave string.</source>
        <comment>328255</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Cochez si le chœur 2 a une corde à l&apos;octave.</translation>
    </message>
    <message>
        <source>Tick when course 3 has an octave string.</source>
        <comment>328256</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Cochez si le chœur 3 a une corde à l&apos;octave.</translation>
    </message>
    <message>
        <source>Tick when course 4 has an octave string.</source>
        <comment>328257</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Cochez si le chœur 4 a une corde à l&apos;octave.</translation>
    </message>
    <message>
        <source>Tick when course 5 has an octave string.</source>
        <comment>328258</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Cochez si le chœur 5 a une corde à l&apos;octave.</translation>
    </message>
    <message>
        <source>Tick when course 6 has an octave string.</source>
        <comment>328259</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Cochez si le chœur 6 a une corde à l&apos;octave.</translation>
    </message>
    <message>
        <source>Tick when course 7 has an octave string.</source>
        <comment>328260</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Cochez si le chœur 7 a une corde à l&apos;octave.</translation>
    </message>
    <message>
        <source>Tick when course 8 has an octave string.</source>
        <comment>328261</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Cochez si le chœur 8 a une corde à l&apos;octave.</translation>
    </message>
    <message>
        <source>Tick when course 9 has an octave string.</source>
        <comment>328262</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Cochez si le chœur 9 a une corde à l&apos;octave.</translation>
    </message>
    <message>
        <source>Tick when course 10 has an octave string.</source>
        <comment>328263</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Cochez si le chœur 10 a une corde à l&apos;octave.</translation>
    </message>
    <message>
        <source>Tick when course 11 has an octave string.</source>
        <comment>328264</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Cochez si le chœur 11 a une corde à l&apos;octave.</translation>
    </message>
    <message>
        <source>Tick when course 12 has an octave string.</source>
        <comment>328265</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Cochez si le chœur 12 a une corde à l&apos;octave.</translation>
    </message>
    <message>
        <source>Tick when course 13 has an octave string.</source>
        <comment>328266</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Cochez si le chœur 13 a une corde à l&apos;octave.</translation>
    </message>
    <message>
        <source>Tick when course 14 has an octave string.</source>
        <comment>328267</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Cochez si le chœur 14 a une corde à l&apos;octave.</translation>
    </message>
    <message>
        <source>Tick when course 15 has an octave string.</source>
        <comment>328268</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Cochez si le chœur 15 a une corde à l&apos;octave.</translation>
    </message>
    <message>
        <source>Tick when course 16 has an octave string.</source>
        <comment>328269</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Cochez si le chœur 16 a une corde à l&apos;octave.</translation>
    </message>
    <message>
        <source>The pitch of course 1: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328162</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>La hauteur du chœur 1&#xa0;: un nom de note (C, C#, D ... B) et son octave, de 0 à 9 (ou «&#xa0;:&#xa0;» pour 10), par exemple G5&#xa0;; vide si l&apos;instrument n&apos;a pas ce chœur.</translation>
    </message>
    <message>
        <source>The pitch of course 2: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328163</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>La hauteur du chœur 2&#xa0;: un nom de note (C, C#, D ... B) et son octave, de 0 à 9 (ou «&#xa0;:&#xa0;» pour 10), par exemple G5&#xa0;; vide si l&apos;instrument n&apos;a pas ce chœur.</translation>
    </message>
    <message>
        <source>The pitch of course 3: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328164</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>La hauteur du chœur 3&#xa0;: un nom de note (C, C#, D ... B) et son octave, de 0 à 9 (ou «&#xa0;:&#xa0;» pour 10), par exemple G5&#xa0;; vide si l&apos;instrument n&apos;a pas ce chœur.</translation>
    </message>
    <message>
        <source>The pitch of course 4: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328165</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>La hauteur du chœur 4&#xa0;: un nom de note (C, C#, D ... B) et son octave, de 0 à 9 (ou «&#xa0;:&#xa0;» pour 10), par exemple G5&#xa0;; vide si l&apos;instrument n&apos;a pas ce chœur.</translation>
    </message>
    <message>
        <source>The pitch of course 5: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328166</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>La hauteur du chœur 5&#xa0;: un nom de note (C, C#, D ... B) et son octave, de 0 à 9 (ou «&#xa0;:&#xa0;» pour 10), par exemple G5&#xa0;; vide si l&apos;instrument n&apos;a pas ce chœur.</translation>
    </message>
    <message>
        <source>The pitch of course 6: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328167</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>La hauteur du chœur 6&#xa0;: un nom de note (C, C#, D ... B) et son octave, de 0 à 9 (ou «&#xa0;:&#xa0;» pour 10), par exemple G5&#xa0;; vide si l&apos;instrument n&apos;a pas ce chœur.</translation>
    </message>
    <message>
        <source>The pitch of course 7: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328168</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>La hauteur du chœur 7&#xa0;: un nom de note (C, C#, D ... B) et son octave, de 0 à 9 (ou «&#xa0;:&#xa0;» pour 10), par exemple G5&#xa0;; vide si l&apos;instrument n&apos;a pas ce chœur.</translation>
    </message>
    <message>
        <source>The pitch of course 8: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328169</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>La hauteur du chœur 8&#xa0;: un nom de note (C, C#, D ... B) et son octave, de 0 à 9 (ou «&#xa0;:&#xa0;» pour 10), par exemple G5&#xa0;; vide si l&apos;instrument n&apos;a pas ce chœur.</translation>
    </message>
    <message>
        <source>The pitch of course 9: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328170</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>La hauteur du chœur 9&#xa0;: un nom de note (C, C#, D ... B) et son octave, de 0 à 9 (ou «&#xa0;:&#xa0;» pour 10), par exemple G5&#xa0;; vide si l&apos;instrument n&apos;a pas ce chœur.</translation>
    </message>
    <message>
        <source>The pitch of course 10: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328171</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>La hauteur du chœur 10&#xa0;: un nom de note (C, C#, D ... B) et son octave, de 0 à 9 (ou «&#xa0;:&#xa0;» pour 10), par exemple G5&#xa0;; vide si l&apos;instrument n&apos;a pas ce chœur.</translation>
    </message>
    <message>
        <source>The pitch of course 11: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328172</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>La hauteur du chœur 11&#xa0;: un nom de note (C, C#, D ... B) et son octave, de 0 à 9 (ou «&#xa0;:&#xa0;» pour 10), par exemple G5&#xa0;; vide si l&apos;instrument n&apos;a pas ce chœur.</translation>
    </message>
    <message>
        <source>The pitch of course 12: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328173</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>La hauteur du chœur 12&#xa0;: un nom de note (C, C#, D ... B) et son octave, de 0 à 9 (ou «&#xa0;:&#xa0;» pour 10), par exemple G5&#xa0;; vide si l&apos;instrument n&apos;a pas ce chœur.</translation>
    </message>
    <message>
        <source>The pitch of course 13: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328174</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>La hauteur du chœur 13&#xa0;: un nom de note (C, C#, D ... B) et son octave, de 0 à 9 (ou «&#xa0;:&#xa0;» pour 10), par exemple G5&#xa0;; vide si l&apos;instrument n&apos;a pas ce chœur.</translation>
    </message>
    <message>
        <source>The pitch of course 14: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328175</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>La hauteur du chœur 14&#xa0;: un nom de note (C, C#, D ... B) et son octave, de 0 à 9 (ou «&#xa0;:&#xa0;» pour 10), par exemple G5&#xa0;; vide si l&apos;instrument n&apos;a pas ce chœur.</translation>
    </message>
    <message>
        <source>The pitch of course 15: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328176</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>La hauteur du chœur 15&#xa0;: un nom de note (C, C#, D ... B) et son octave, de 0 à 9 (ou «&#xa0;:&#xa0;» pour 10), par exemple G5&#xa0;; vide si l&apos;instrument n&apos;a pas ce chœur.</translation>
    </message>
    <message>
        <source>The pitch of course 16: a note name (C, C#, D ... B) and its octave, 0 to 9 or : for 10, such as G5; empty when the instrument has no such course.</source>
        <comment>328177</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>La hauteur du chœur 16&#xa0;: un nom de note (C, C#, D ... B) et son octave, de 0 à 9 (ou «&#xa0;:&#xa0;» pour 10), par exemple G5&#xa0;; vide si l&apos;instrument n&apos;a pas ce chœur.</translation>
    </message>
    <message>
        <source>Keeps the tuning among your own under the name given, in place of one of the same name, and closes the dialog.</source>
        <comment>360461</comment>
        <extracomment>What&apos;s This texts of the Instrument page and the Custom Tuning dialog (0x50000 + the control&apos;s id)</extracomment>
        <translation>Conserve l&apos;accord parmi les vôtres sous le nom donné, à la place d&apos;un accord du même nom, et ferme la boîte de dialogue.</translation>
    </message>
</context>
<context>
    <name>StringTable/view</name>
    <message>
        <source>Section %d</source>
        <comment>37663</comment>
        <translation>Section %d</translation>
    </message>
    <message>
        <source>Layer %d</source>
        <comment>37664</comment>
        <translation>Voix %d</translation>
    </message>
    <message>
        <source>Staff %d</source>
        <comment>37665</comment>
        <translation>Portée %d</translation>
    </message>
    <message>
        <source>Staff %d, Layer %d</source>
        <comment>37666</comment>
        <translation>Portée %d, voix %d</translation>
    </message>
    <message>
        <source>Untitled</source>
        <comment>37688</comment>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Measure Attributes</source>
        <comment>37689</comment>
        <translation>Attributs de la mesure</translation>
    </message>
    <message>
        <source>Note Attributes</source>
        <comment>37690</comment>
        <translation>Attributs de la note</translation>
    </message>
    <message>
        <source>Insufficient memory for undo.
Continue?</source>
        <comment>1024</comment>
        <translation>Mémoire insuffisante pour l&apos;annulation.
Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>short</source>
        <comment>37641</comment>
        <translation>courte</translation>
    </message>
    <message>
        <source>long</source>
        <comment>37642</comment>
        <translation>longue</translation>
    </message>
    <message>
        <source>No rhythmic symbols for the first
chord of tablature staff #%d
Fix as soon as possible</source>
        <comment>37662</comment>
        <translation>Aucun signe rythmique pour le premier
accord de la portée de tablature n° %d
Corrigez dès que possible</translation>
    </message>
    <message>
        <source>Measure length mismatch at:
  measure %d
  staff %d

Measure is too %s
Stop the check?</source>
        <comment>37668</comment>
        <translation>Durée de mesure incohérente à&#xa0;:
  mesure %d
  portée %d

La mesure est trop %s
Arrêter la vérification&#xa0;?</translation>
    </message>
    <message>
        <source>Measure length mismatch at:
  measure %d
  staff %d
  layer %d

Measure is too %s
Stop the check?</source>
        <comment>37669</comment>
        <translation>Durée de mesure incohérente à&#xa0;:
  mesure %d
  portée %d
  voix %d

La mesure est trop %s
Arrêter la vérification&#xa0;?</translation>
    </message>
    <message>
        <source>Measure length doesn&apos;t match meter at:   
  measure %d
  staff %d

Measure is too %s
Stop the check?</source>
        <comment>37670</comment>
        <translation>La durée ne correspond pas au signe de mesure à&#xa0;:   
  mesure %d
  portée %d

La mesure est trop %s
Arrêter la vérification&#xa0;?</translation>
    </message>
    <message>
        <source>Measure length doesn&apos;t match meter at:   
  measure %d
  staff %d
  layer %d

Measure is too %s
Stop the check?</source>
        <comment>37671</comment>
        <translation>La durée ne correspond pas au signe de mesure à&#xa0;:   
  mesure %d
  portée %d
  voix %d

La mesure est trop %s
Arrêter la vérification&#xa0;?</translation>
    </message>
    <message>
        <source>No problems found!</source>
        <comment>37672</comment>
        <translation>Aucun problème trouvé&#xa0;!</translation>
    </message>
    <message>
        <source>Measure length mismatch at:
  staff %d

Measure is too %s</source>
        <comment>37722</comment>
        <translation>Durée de mesure incohérente à&#xa0;:
  portée %d

La mesure est trop %s</translation>
    </message>
    <message>
        <source>Measure length mismatch at:
  staff %d
  layer %d

Measure is too %s</source>
        <comment>37723</comment>
        <translation>Durée de mesure incohérente à&#xa0;:
  portée %d
  voix %d

La mesure est trop %s</translation>
    </message>
    <message>
        <source>Measure length doesn&apos;t match meter at:
  staff %d

Measure is too %s</source>
        <comment>37724</comment>
        <translation>La durée ne correspond pas au signe de mesure à&#xa0;:
  portée %d

La mesure est trop %s</translation>
    </message>
    <message>
        <source>Measure length doesn&apos;t match meter at:
  staff %d
  layer %d

Measure is too %s</source>
        <comment>37725</comment>
        <translation>La durée ne correspond pas au signe de mesure à&#xa0;:
  portée %d
  voix %d

La mesure est trop %s</translation>
    </message>
    <message>
        <source>Can not embed this file</source>
        <comment>37673</comment>
        <translation>Impossible d&apos;incorporer ce fichier</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.
%2</source>
        <comment>38160</comment>
        <translation>L&apos;image n&apos;a pas pu être enregistrée sous %1.
%2</translation>
    </message>
    <message>
        <source>Can not halve note values anymore</source>
        <comment>37660</comment>
        <translation>Impossible de diviser davantage les valeurs de notes par deux</translation>
    </message>
    <message>
        <source>Can not double note values anymore</source>
        <comment>37661</comment>
        <translation>Impossible de doubler davantage les valeurs de notes</translation>
    </message>
    <message>
        <source>Not enough staves from the current staff down
It is impossible to paste</source>
        <comment>37656</comment>
        <translation>Pas assez de portées à partir de la portée courante
Impossible de coller</translation>
    </message>
    <message>
        <source>Staff types don&apos;t match that
of the selection in memory
It is impossible to paste</source>
        <comment>37657</comment>
        <translation>Les types de portées ne correspondent pas
à ceux de la sélection en mémoire
Impossible de coller</translation>
    </message>
    <message>
        <source>Different layers structure in staff %d from
that of the selection in memory
It is impossible to paste</source>
        <comment>37658</comment>
        <translation>La structure des voix de la portée %d diffère
de celle de la sélection en mémoire
Impossible de coller</translation>
    </message>
    <message>
        <source>The existing key structure does not match
that of the selection in memory
It is impossible to paste</source>
        <comment>37659</comment>
        <translation>La structure d&apos;armure existante ne correspond pas
à celle de la sélection en mémoire
Impossible de coller</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <comment>61475</comment>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Insufficient memory to perform operation.</source>
        <comment>61706</comment>
        <translation>Mémoire insuffisante pour effectuer l&apos;opération.</translation>
    </message>
</context>
<context>
    <name>TextEditorDialogs</name>
    <message>
        <source>Insert Object</source>
        <translation>Insérer un objet</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>&amp;Link to the file</source>
        <translation>&amp;Lier au fichier</translation>
    </message>
    <message>
        <source>The picture follows the file whenever the file changes.</source>
        <translation>L&apos;image suit le fichier chaque fois que celui-ci change.</translation>
    </message>
    <message>
        <source>&amp;Display as icon</source>
        <translation>Afficher sous forme d&apos;&amp;icône</translation>
    </message>
    <message>
        <source>&amp;Page of a PDF document:</source>
        <translation>Pa&amp;ge d&apos;un document PDF&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Paste Special</source>
        <translation>Collage spécial</translation>
    </message>
    <message>
        <source>Object Properties</source>
        <translation>Propriétés de l&apos;objet</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>&amp;Échelle&#xa0;:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Change Source</source>
        <translation>Changer la source</translation>
    </message>
    <message>
        <source>&amp;Update Now</source>
        <translation>&amp;Mettre à jour</translation>
    </message>
    <message>
        <source>&amp;Change Source...</source>
        <translation>&amp;Changer la source...</translation>
    </message>
    <message>
        <source>&amp;Break Link</source>
        <translation>&amp;Rompre le lien</translation>
    </message>
    <message>
        <source>Pictures and PDF documents</source>
        <translation>Images et documents PDF</translation>
    </message>
</context>
</TS>
