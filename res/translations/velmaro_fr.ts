<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <source>E&amp;xtract Parts...</source>
        <translation>E&amp;xtraire les parties...</translation>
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
        <translation>É&amp;dition</translation>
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
        <source>Copy to C&amp;lipboard</source>
        <translation>Copier dans le &amp;presse-papiers</translation>
    </message>
    <message>
        <source>Set Se&amp;lection...</source>
        <translation>Définir la sé&amp;lection...</translation>
    </message>
    <message>
        <source>Insert &amp;File...</source>
        <translation>Insérer un &amp;fichier...</translation>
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
        <source>St&amp;aves</source>
        <translation>&amp;Portées</translation>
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
        <translation>Re&amp;calculer les ligatures</translation>
    </message>
    <message>
        <source>A&amp;uto Rebeam</source>
        <translation>Ligatures a&amp;utomatiques</translation>
    </message>
    <message>
        <source>&amp;Fill Rhythmic Values</source>
        <translation>&amp;Compléter les valeurs rythmiques</translation>
    </message>
    <message>
        <source>Clea&amp;n Rhythmic Values</source>
        <translation>&amp;Nettoyer les valeurs rythmiques</translation>
    </message>
    <message>
        <source>Rhythmic Sign &amp;on Main Beat</source>
        <translation>Signe rythmique sur le temps &amp;fort</translation>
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
        <source>Notation One Octave &amp;Higher</source>
        <translation>Notation une octave plus &amp;haut</translation>
    </message>
    <message>
        <source>Notation One Octave &amp;Lower</source>
        <translation>Notation une octave plus &amp;bas</translation>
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
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;ToolBars</source>
        <translation>&amp;Barres d'outils</translation>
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
        <translation>&amp;Personnaliser...</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d'é&amp;tat</translation>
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
        <source>Go To S&amp;ection...</source>
        <translation>Aller à la s&amp;ection...</translation>
    </message>
    <message>
        <source>&amp;Go To Measure...</source>
        <translation>A&amp;ller à la mesure...</translation>
    </message>
    <message>
        <source>Next S&amp;taff</source>
        <translation>Portée sui&amp;vante</translation>
    </message>
    <message>
        <source>Previous St&amp;aff</source>
        <translation>Portée pr&amp;écédente</translation>
    </message>
    <message>
        <source>Next &amp;Layer</source>
        <translation>Voix suivan&amp;te</translation>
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
        <source>Continuos &amp;Repeat</source>
        <translation>&amp;Répétition continue</translation>
    </message>
    <message>
        <source>Play &amp;Repeat Signs</source>
        <translation>Jouer les &amp;reprises</translation>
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
        <translation>&amp;Polices...</translation>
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
        <translation>&amp;Périphérique MIDI...</translation>
    </message>
    <message>
        <source>Page &amp;Editing Mode</source>
        <translation>Mode d'é&amp;dition de page</translation>
    </message>
    <message>
        <source>Full Page &amp;View</source>
        <translation>&amp;Page entière</translation>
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
        <translation>&amp;Langue...</translation>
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
        <translation>&amp;Aide</translation>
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
        <translation>Barre d'outils Velmaro</translation>
    </message>
    <message>
        <source>Velmaro Playback Toolbar</source>
        <translation>Barre de lecture Velmaro</translation>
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
</context>
<context>
    <name>CustomizeDialog</name>
    <message>
        <source>Customize</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barres d'outils</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
</context>
</TS>
