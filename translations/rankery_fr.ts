<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BoardHelp</name>
    <message>
        <source>Keys on the board</source>
        <translation>Touches du tableau</translation>
    </message>
    <message>
        <source>Any key hides this.</source>
        <translation>Une touche quelconque masque ceci.</translation>
    </message>
    <message>
        <source>3, 2, 1</source>
        <translation>3, 2, 1</translation>
    </message>
    <message>
        <source>Reveal third, second, first place</source>
        <translation>Révéler la troisième, la deuxième, la première place</translation>
    </message>
    <message>
        <source>Page Down, Space</source>
        <translation>Page suivante, Espace</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Page before</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Début, Fin</translation>
    </message>
    <message>
        <source>First page, last page</source>
        <translation>Première page, dernière page</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>The round chosen in the main window</source>
        <translation>La manche choisie dans la fenêtre principale</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>The whole quiz</source>
        <translation>Tout le quiz</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Gauche, Droite</translation>
    </message>
    <message>
        <source>The round before, the round after</source>
        <translation>La manche d&apos;avant, la manche d&apos;après</translation>
    </message>
    <message>
        <source>?, F1</source>
        <translation>?, F1</translation>
    </message>
    <message>
        <source>These keys</source>
        <translation>Ces touches</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Close the board</source>
        <translation>Fermer le tableau</translation>
    </message>
</context>
<context>
    <name>BoardItem</name>
    <message>
        <source>There is already a control with the name &apos;%1&apos;</source>
        <translation>Il existe déjà un contrôle nommé &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>BoardLayout</name>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
</context>
<context>
    <name>BoardModel</name>
    <message>
        <source>No 1st place</source>
        <translation>Pas de 1re place</translation>
    </message>
    <message>
        <source>No 2nd place</source>
        <translation>Pas de 2e place</translation>
    </message>
    <message>
        <source>No 3rd place</source>
        <translation>Pas de 3e place</translation>
    </message>
</context>
<context>
    <name>BoardParts</name>
    <message>
        <source>The Joker picture %1 is a folder, not a picture</source>
        <translation>L&apos;image du Joker %1 est un dossier, pas une image</translation>
    </message>
    <message>
        <source>The Joker picture %1 is missing</source>
        <translation>L&apos;image du Joker %1 est absente</translation>
    </message>
    <message>
        <source>The Joker picture %1 cannot be read: %2</source>
        <translation>L&apos;image du Joker %1 est illisible : %2</translation>
    </message>
</context>
<context>
    <name>BoardPreview</name>
    <message>
        <source>There is already a control with the name &apos;%1&apos;</source>
        <translation>Il existe déjà un contrôle nommé &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>BoardSpotlight</name>
    <message>
        <source>1st place</source>
        <translation>1re place</translation>
    </message>
    <message>
        <source>2nd place</source>
        <translation>2e place</translation>
    </message>
    <message>
        <source>3rd place</source>
        <translation>3e place</translation>
    </message>
    <message>
        <source>Place %1</source>
        <translation>Place %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>cannot add the teams: %1</source>
        <translation>impossible d&apos;ajouter les équipes : %1</translation>
    </message>
    <message>
        <source>cannot export to %1: %2</source>
        <translation>impossible d&apos;exporter vers %1 : %2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 a besoin d&apos;une valeur</translation>
    </message>
    <message>
        <source>--round is given twice</source>
        <translation>--round est donné deux fois</translation>
    </message>
    <message>
        <source>give one action, once</source>
        <translation>indiquez une seule action, une seule fois</translation>
    </message>
    <message>
        <source>give one of --import-teams and --export-csv, once</source>
        <translation>indiquez --import-teams ou --export-csv, une seule fois</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argument inattendu %1</translation>
    </message>
    <message>
        <source>--round goes with --export-csv</source>
        <translation>--round va avec --export-csv</translation>
    </message>
    <message>
        <source>Usage: rankery [OPTION]...
Scores a team quiz evening. Without an option, opens the program&apos;s windows.

  --import-teams FILE  add a team for every name in FILE and exit: one name
                       a line, or the first column of a .csv file; names
                       already there are skipped
  --export-csv FILE    write the whole quiz&apos;s results to FILE as CSV and exit
  --round NAME         with --export-csv: only the standings of round NAME
  --new-evening        archive this evening in Evenings/ and start the next
                       one with the same teams and rounds
  --season-csv FILE    write the season&apos;s standings to FILE as CSV and exit
  --marker-link NAME   add the marker NAME when new and print a new link for
                       the marker&apos;s phone; the marker&apos;s older link ends
  --remove-marker NAME end the marker&apos;s access to the marking page
  -h, --help           show this help and exit
  -v, --version        show the version and exit

The teams and results are those of Rankery.MDB in the program&apos;s data folder.
No option needs a display.

Exit status: 0 when done, 1 when the import or export failed, 2 when the
command line is wrong.
</source>
        <translation>Usage : rankery [OPTION]...
Compte les points d&apos;une soirée de quiz par équipes. Sans option, ouvre les
fenêtres du programme.

  --import-teams FICHIER  ajouter une équipe pour chaque nom de FICHIER et
                       quitter : un nom par ligne, ou la première colonne
                       d&apos;un fichier .csv ; les noms déjà présents sont ignorés
  --export-csv FICHIER écrire les résultats de tout le quiz en CSV dans
                       FICHIER et quitter
  --round NOM          avec --export-csv : seulement le classement de la
                       manche NOM
  --new-evening        archiver cette soirée dans Evenings/ et commencer la
                       suivante avec les mêmes équipes et manches
  --season-csv FICHIER écrire le classement de la saison en CSV dans FICHIER
                       et quitter
  --marker-link NOM    ajouter le correcteur NOM s&apos;il est nouveau et afficher un
                       nouveau lien pour son téléphone ; l&apos;ancien lien cesse
  --remove-marker NOM  retirer au correcteur l&apos;accès à la page de correction
  -h, --help           afficher cette aide et quitter
  -v, --version        afficher la version et quitter

Les équipes et les résultats sont ceux de Rankery.MDB dans le dossier de
données du programme. Aucune option n&apos;a besoin d&apos;un écran.

Code de sortie : 0 si tout s&apos;est bien passé, 1 si l&apos;importation ou
l&apos;exportation a échoué, 2 si la ligne de commande est incorrecte.
</translation>
    </message>
</context>
<context>
    <name>Contrast</name>
    <message>
        <source>odd lines</source>
        <translation>lignes impaires</translation>
    </message>
    <message>
        <source>even lines</source>
        <translation>lignes paires</translation>
    </message>
    <message>
        <source>place %1 (%2)</source>
        <translation>place %1 (%2)</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>The results could not be read</source>
        <translation>Les résultats n&apos;ont pas pu être lus</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>%1 Joker</source>
        <translation>%1 Joker</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>There is no round named %1</source>
        <translation>Aucune manche ne s&apos;appelle %1</translation>
    </message>
    <message>
        <source>1 team</source>
        <translation>1 équipe</translation>
    </message>
    <message>
        <source>%1 teams</source>
        <translation>%1 équipes</translation>
    </message>
    <message>
        <source>%1 of round %2 written.</source>
        <translation>%1 de la manche %2 écrite(s).</translation>
    </message>
    <message>
        <source>1 round</source>
        <translation>1 manche</translation>
    </message>
    <message>
        <source>%1 rounds</source>
        <translation>%1 manches</translation>
    </message>
    <message>
        <source>%1 and %2 written.</source>
        <translation>%1 et %2 écrites.</translation>
    </message>
</context>
<context>
    <name>DBObject</name>
    <message>
        <source>The database is not open.</source>
        <translation>La base de données n&apos;est pas ouverte.</translation>
    </message>
    <message>
        <source>The entry is no longer in the database.</source>
        <translation>L&apos;entrée n&apos;est plus dans la base de données.</translation>
    </message>
    <message>
        <source>The database is locked by another program.</source>
        <translation>La base de données est verrouillée par un autre programme.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The database cannot be written: the file or its folder is read-only.</source>
        <translation>La base de données ne peut pas être écrite : le fichier ou son dossier est en lecture seule.</translation>
    </message>
    <message>
        <source>The disk could not be written (%1).</source>
        <translation>Le disque n&apos;a pas pu être écrit (%1).</translation>
    </message>
    <message>
        <source>%1 is empty: it holds no tables</source>
        <translation>%1 est vide : il ne contient aucune table</translation>
    </message>
    <message>
        <source>no such table: %1</source>
        <translation>table introuvable : %1</translation>
    </message>
</context>
<context>
    <name>Evening</name>
    <message>
        <source>%1 cannot be opened to be synced: %2</source>
        <translation>%1 ne peut pas être ouvert pour être synchronisé : %2</translation>
    </message>
    <message>
        <source>%1 could not be synced: %2</source>
        <translation>%1 n&apos;a pas pu être synchronisé : %2</translation>
    </message>
    <message>
        <source>The database is not open.</source>
        <translation>La base de données n&apos;est pas ouverte.</translation>
    </message>
    <message>
        <source>This evening has no results yet: there is nothing to archive.</source>
        <translation>Cette soirée n&apos;a encore aucun résultat : il n&apos;y a rien à archiver.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The copy does not hold the whole evening.</source>
        <translation>La copie ne contient pas toute la soirée.</translation>
    </message>
    <message>
        <source>The copy cannot be renamed to %1: %2</source>
        <translation>La copie ne peut pas être renommée en %1 : %2</translation>
    </message>
    <message>
        <source>The evening could not be archived in %1: %2</source>
        <translation>La soirée n&apos;a pas pu être archivée dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Appel de procédure ou argument incorrect</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>L&apos;indice n&apos;appartient pas à la sélection</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Incompatibilité de type</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nom ou numéro de fichier incorrect</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d&apos;accès au chemin/fichier</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <source>Object variable or With block variable not set</source>
        <translation>Variable objet ou variable de bloc With non définie</translation>
    </message>
    <message>
        <source>Invalid use of Null</source>
        <translation>Utilisation incorrecte de Null</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Format de fichier incorrect</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valeur de propriété incorrecte</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Image incorrecte</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Erreur d&apos;imprimante</translation>
    </message>
    <message>
        <source>There is already a control with this name</source>
        <translation>Il existe déjà un contrôle portant ce nom</translation>
    </message>
    <message>
        <source>No current record</source>
        <translation>Aucun enregistrement en cours</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Erreur définie par l&apos;application ou par l&apos;objet</translation>
    </message>
</context>
<context>
    <name>FileCheck</name>
    <message>
        <source>%1 in %2</source>
        <translation>%1 dans %2</translation>
    </message>
    <message>
        <source>team %1 (no longer there)</source>
        <translation>équipe %1 (n&apos;existe plus)</translation>
    </message>
    <message>
        <source>round %1 (no longer there)</source>
        <translation>manche %1 (n&apos;existe plus)</translation>
    </message>
    <message>
        <source>
    and %1 more</source>
        <translation>
    et %1 de plus</translation>
    </message>
    <message>
        <source>%1 was made by a newer version of Rankery (file version %2; this version reads up to %3): open it with that version</source>
        <translation>%1 a été créé par une version plus récente de Rankery (version de fichier %2 ; cette version lit jusqu&apos;à %3) : ouvrez-le avec cette version</translation>
    </message>
    <message>
        <source>%1 holds what Rankery does not make, which would change or read the quiz behind its back: %2. Remove %3 with an SQLite tool, or use another copy of the file</source>
        <translation>%1 contient ce que Rankery ne crée pas et qui modifierait ou lirait le quiz à son insu : %2. Supprimez-%3 avec un outil SQLite, ou utilisez une autre copie du fichier</translation>
    </message>
    <message>
        <source>it</source>
        <translation>le</translation>
    </message>
    <message>
        <source>them</source>
        <translation>les</translation>
    </message>
    <message>
        <source>%1 holds two results with the identifier &apos;%2&apos;</source>
        <translation>%1 contient deux résultats avec l&apos;identifiant &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Score %1</translation>
    </message>
    <message>
        <source>Joker %1</source>
        <translation>Joker %1</translation>
    </message>
    <message>
        <source>%1 holds more than one result for a team in a round. The newest one counts; the others are left in the file and count nowhere:%2</source>
        <translation>%1 contient plus d&apos;un résultat pour une équipe dans une manche. Le plus récent compte ; les autres restent dans le fichier et ne comptent nulle part :%2</translation>
    </message>
    <message>
        <source>%1 holds results that cannot be read. They are left in the file and count nowhere:%2</source>
        <translation>%1 contient des résultats illisibles. Ils restent dans le fichier et ne comptent nulle part :%2</translation>
    </message>
</context>
<context>
    <name>LivePage</name>
    <message>
        <source>The live page cannot use port %1: %2.

Rankery goes on without it. Choose another port in the settings.</source>
        <translation>La page en direct ne peut pas utiliser le port %1 : %2.

Rankery continue sans elle. Choisissez un autre port dans les paramètres.</translation>
    </message>
    <message>
        <source>Live page</source>
        <translation>Page en direct</translation>
    </message>
    <message>
        <source>en</source>
        <translation>fr</translation>
    </message>
    <message>
        <source>The board is closed: these are the standings it showed last.</source>
        <translation>Le tableau est fermé : voici le dernier classement qu&apos;il a affiché.</translation>
    </message>
    <message>
        <source>The standings will appear here.</source>
        <translation>Le classement apparaîtra ici.</translation>
    </message>
    <message>
        <source>Find my team</source>
        <translation>Trouver mon équipe</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En direct</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Reconnexion…</translation>
    </message>
    <message>
        <source>not shown yet</source>
        <translation>pas encore affichée</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>No team on the board matches “%1”.</source>
        <translation>Aucune équipe du tableau ne correspond à « %1 ».</translation>
    </message>
    <message>
        <source>“%1” is not on the board yet: 1 team is not shown yet.</source>
        <translation>« %1 » n&apos;est pas encore au tableau : 1 équipe n&apos;est pas encore affichée.</translation>
    </message>
    <message>
        <source>“%1” is not on the board yet: %2 teams are not shown yet.</source>
        <translation>« %1 » n&apos;est pas encore au tableau : %2 équipes ne sont pas encore affichées.</translation>
    </message>
    <message>
        <source>On page %1 of the board:</source>
        <translation>Page %1 du tableau :</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>MarkPage</name>
    <message>
        <source>en</source>
        <translation>fr</translation>
    </message>
    <message>
        <source>Rankery marking</source>
        <translation>Rankery – saisie des scores</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Manche</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Équipes</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Half a point</source>
        <translation>Un demi-point</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>This link does not work any more. Ask the host for a new one.</source>
        <translation>Ce lien ne fonctionne plus. Demandez-en un nouveau à l’animateur.</translation>
    </message>
    <message>
        <source>The laptop cannot be reached. Trying again…</source>
        <translation>Le portable est injoignable. Nouvel essai…</translation>
    </message>
    <message>
        <source>The laptop has no rounds or no teams yet. They appear here once the host adds them.</source>
        <translation>Le portable n’a pas encore de manches ou pas d’équipes. Elles apparaissent ici dès que l’animateur les ajoute.</translation>
    </message>
    <message>
        <source>Marking as %1</source>
        <translation>Correcteur : %1</translation>
    </message>
    <message>
        <source>the laptop</source>
        <translation>le portable</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Tie-break: type the team&apos;s answer. The answer nearest to %1 wins.</source>
        <translation>Question subsidiaire : tapez la réponse de l’équipe. La réponse la plus proche de %1 gagne.</translation>
    </message>
    <message>
        <source>Tie-break: the highest score wins.</source>
        <translation>Question subsidiaire : le score le plus haut gagne.</translation>
    </message>
    <message>
        <source>At most %1 before the Joker.</source>
        <translation>Au plus %1 avant le Joker.</translation>
    </message>
    <message>
        <source>%1 has %2, entered by %3.</source>
        <translation>%1 a %2, saisi par %3.</translation>
    </message>
    <message>
        <source>%1 has %2 with the Joker, entered by %3.</source>
        <translation>%1 a %2 avec le Joker, saisi par %3.</translation>
    </message>
    <message>
        <source>Every team has a score in %1.</source>
        <translation>Chaque équipe a un score dans %1.</translation>
    </message>
    <message>
        <source>Tap a team to change its score.</source>
        <translation>Touchez une équipe pour changer son score.</translation>
    </message>
    <message>
        <source>Type the team&apos;s answer first.</source>
        <translation>Tapez d’abord la réponse de l’équipe.</translation>
    </message>
    <message>
        <source>Type the score first.</source>
        <translation>Tapez d’abord le score.</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Enregistrement…</translation>
    </message>
    <message>
        <source>Many scores at once: saving in a moment…</source>
        <translation>Beaucoup de scores à la fois : enregistrement dans un instant…</translation>
    </message>
    <message>
        <source>Saved: %1 — %2.</source>
        <translation>Enregistré : %1 – %2.</translation>
    </message>
    <message>
        <source>Saved: %1 — %2 with the Joker.</source>
        <translation>Enregistré : %1 – %2 avec le Joker.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Non enregistré : %1</translation>
    </message>
    <message>
        <source>only the host can replace this score.</source>
        <translation>seul l’animateur peut remplacer ce score.</translation>
    </message>
    <message>
        <source>Not saved: this link does not work any more.</source>
        <translation>Non enregistré : ce lien ne fonctionne plus.</translation>
    </message>
    <message>
        <source>the laptop does not know this round or team.</source>
        <translation>le portable ne connaît pas cette manche ou cette équipe.</translation>
    </message>
    <message>
        <source>Not saved: too fast. Wait a moment and Save again.</source>
        <translation>Non enregistré : trop rapide. Attendez un instant et enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>Not saved: the laptop cannot be reached. Save again.</source>
        <translation>Non enregistré : le portable est injoignable. Enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>No answer from the laptop: look at the team&apos;s score, then Save again.</source>
        <translation>Pas de réponse du portable : regardez le score de l’équipe, puis enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>the laptop refused it.</source>
        <translation>le portable l’a refusé.</translation>
    </message>
    <message>
        <source>Replace %1 with %2?</source>
        <translation>Remplacer %1 par %2 ?</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>Garder %1</translation>
    </message>
    <message>
        <source>Kept %1 for %2.</source>
        <translation>%1 gardé pour %2.</translation>
    </message>
</context>
<context>
    <name>MarkerDesk</name>
    <message>
        <source>This link no longer works. Ask the host for a new one.</source>
        <translation>Ce lien ne fonctionne plus. Demandez-en un nouveau à l’animateur.</translation>
    </message>
    <message>
        <source>There is nothing here.</source>
        <translation>Il n’y a rien ici.</translation>
    </message>
    <message>
        <source>The quiz could not be read.</source>
        <translation>Le quiz n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>A score needs &quot;round&quot; and &quot;team&quot; as text, &quot;score&quot; or &quot;answer&quot; as text, and &quot;joker&quot; and &quot;replace&quot; as true or false.</source>
        <translation>Un score demande « round » et « team » en texte, « score » ou « answer » en texte, et « joker » et « replace » à true ou false.</translation>
    </message>
    <message>
        <source>There is no round %1.</source>
        <translation>Il n’y a pas de manche %1.</translation>
    </message>
    <message>
        <source>There is no team %1.</source>
        <translation>Il n’y a pas d’équipe %1.</translation>
    </message>
    <message>
        <source>The score was not saved: %1</source>
        <translation>Le score n’a pas été enregistré : %1</translation>
    </message>
    <message>
        <source>The result of %1 in %2 that Rankery.MDB holds cannot be read: only the host can replace it.</source>
        <translation>Le résultat de %1 dans %2 que contient Rankery.MDB ne peut pas être lu : seul l’animateur peut le remplacer.</translation>
    </message>
</context>
<context>
    <name>MissingScores</name>
    <message>
        <source>1 team</source>
        <translation>1 équipe</translation>
    </message>
    <message>
        <source>%1 teams</source>
        <translation>%1 équipes</translation>
    </message>
    <message>
        <source>Missing Scores</source>
        <translation>Scores manquants</translation>
    </message>
    <message>
        <source>1 team has no score for %1: %2 Show anyway?</source>
        <translation>1 équipe n&apos;a pas de score pour %1 : %2 Afficher quand même ?</translation>
    </message>
    <message>
        <source>%1 teams have no score for %2: %3 Show anyway?</source>
        <translation>%1 équipes n&apos;ont pas de score pour %2 : %3 Afficher quand même ?</translation>
    </message>
    <message>
        <source>Teams without a score:
</source>
        <translation>Équipes sans score :
</translation>
    </message>
    <message>
        <source>

Show anyway?</source>
        <translation>

Afficher quand même ?</translation>
    </message>
</context>
<context>
    <name>NamedEntry</name>
    <message>
        <source>Operation failed to complete</source>
        <translation>L&apos;opération n&apos;a pas abouti</translation>
    </message>
    <message>
        <source>Rankery Error</source>
        <translation>Rankery – erreur</translation>
    </message>
    <message>
        <source>Rankery Invalid Entry</source>
        <translation>Rankery – saisie incorrecte</translation>
    </message>
    <message>
        <source>The change was not taken back</source>
        <translation>La modification n&apos;a pas été annulée</translation>
    </message>
    <message>
        <source>The change was not done again</source>
        <translation>La modification n&apos;a pas été refaite</translation>
    </message>
</context>
<context>
    <name>PrivateProfile</name>
    <message>
        <source>%1 cannot be written: the file is read-only</source>
        <translation>%1 ne peut pas être écrit : le fichier est en lecture seule</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>Rankery.MDB in %1 cannot be written. Copy the folder to a place you can write, such as %2, and start Rankery from there.</source>
        <translation>Rankery.MDB dans %1 ne peut pas être écrit. Copiez le dossier à un endroit où vous pouvez écrire, comme %2, et lancez Rankery depuis là.</translation>
    </message>
    <message>
        <source>your home folder</source>
        <translation>votre dossier personnel</translation>
    </message>
    <message>
        <source>HOME is not set, so Rankery has no folder of yours to keep its data in. Set HOME or XDG_DATA_HOME and start Rankery again.</source>
        <translation>HOME n&apos;est pas défini : Rankery n&apos;a aucun dossier à vous pour y garder ses données. Définissez HOME ou XDG_DATA_HOME et relancez Rankery.</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>use program folder</source>
        <translation>dossier du programme inutilisable</translation>
    </message>
    <message>
        <source>read settings file</source>
        <translation>fichier de paramètres illisible</translation>
    </message>
    <message>
        <source>open database</source>
        <translation>base de données impossible à ouvrir</translation>
    </message>
    <message>
        <source>cannot %1 %2: %3</source>
        <translation>%2 : %1 : %3</translation>
    </message>
</context>
<context>
    <name>Render</name>
    <message>
        <source>TB %1</source>
        <translation>QS %1</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Joué</translation>
    </message>
    <message>
        <source>The board&apos;s font size (FontSize) is not a number: &quot;%1&quot;</source>
        <translation>La taille de police du tableau (FontSize) n&apos;est pas un nombre : « %1 »</translation>
    </message>
    <message>
        <source>The board&apos;s cell width divisor (LabelWidth) must be at least 1, not %1</source>
        <translation>Le diviseur de largeur des cellules du tableau (LabelWidth) doit valoir au moins 1, et non %1</translation>
    </message>
    <message>
        <source>The board&apos;s font size (FontSize) must be from %1 to %2, not %3</source>
        <translation>La taille de police du tableau (FontSize) doit être de %1 à %2, et non %3</translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>The printer refused a new page</source>
        <translation>L&apos;imprimante a refusé une nouvelle page</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Team Name</source>
        <translation>Nom de l&apos;équipe</translation>
    </message>
    <message>
        <source>The printer could not start the report</source>
        <translation>L&apos;imprimante n&apos;a pas pu commencer le rapport</translation>
    </message>
    <message>
        <source>The printer could not finish the report</source>
        <translation>L&apos;imprimante n&apos;a pas pu terminer le rapport</translation>
    </message>
</context>
<context>
    <name>ResultDAO</name>
    <message>
        <source>This team already has a result in this round.</source>
        <translation>Cette équipe a déjà un résultat dans cette manche.</translation>
    </message>
</context>
<context>
    <name>SafetyCopy</name>
    <message>
        <source>The safety copy %1 could not be made: %2</source>
        <translation>La copie de sécurité %1 n&apos;a pas pu être créée : %2</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>the database is locked by another program</source>
        <translation>la base de données est verrouillée par un autre programme</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the database is read-only (check the file and its folder)</source>
        <translation>la base de données est en lecture seule (vérifiez le fichier et son dossier)</translation>
    </message>
    <message>
        <source>the disk could not be written</source>
        <translation>le disque n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>the database file cannot be opened</source>
        <translation>le fichier de la base ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>failure %1</source>
        <translation>erreur %1</translation>
    </message>
    <message>
        <source>%1 (failure %2)</source>
        <translation>%1 (erreur %2)</translation>
    </message>
    <message>
        <source>the database did not take it</source>
        <translation>la base de données ne l&apos;a pas accepté</translation>
    </message>
    <message>
        <source>Rankery Error</source>
        <translation>Rankery – erreur</translation>
    </message>
</context>
<context>
    <name>ScoreEntry</name>
    <message>
        <source>Score must be from %1 to %2</source>
        <translation>Le score doit être de %1 à %2</translation>
    </message>
    <message>
        <source>Score must be a whole number from -2147483648 to 2147483647</source>
        <translation>Le score doit être un nombre entier de -2147483648 à 2147483647</translation>
    </message>
    <message>
        <source>Score must be a numeric value</source>
        <translation>Le score doit être un nombre</translation>
    </message>
    <message>
        <source>Score must be a whole number or a half, such as 7.5, 7,5 or 7½</source>
        <translation>Le score doit être un nombre entier ou un demi, comme 7,5 ou 7½</translation>
    </message>
    <message>
        <source>Score must not be more than %1, the most a team can score in this round (before its Joker doubles it)</source>
        <translation>Le score ne doit pas dépasser %1, le maximum qu&apos;une équipe peut marquer dans cette manche (avant que le Joker ne le double)</translation>
    </message>
    <message>
        <source>%1 already played its Joker in %2.</source>
        <translation>%1 a déjà joué son Joker dans %2.</translation>
    </message>
</context>
<context>
    <name>ScoresheetPrinter</name>
    <message>
        <source>%1 (tie-break)</source>
        <translation>%1 (question subsidiaire)</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Rankery Results</source>
        <translation>Résultats Rankery</translation>
    </message>
    <message>
        <source>J: the Joker was played in that round, and its score counts twice.</source>
        <translation>J : le Joker a été joué dans cette manche, son score compte double.</translation>
    </message>
    <message>
        <source> Tie-break answers count in no total.</source>
        <translation> Les réponses à la question subsidiaire ne comptent dans aucun total.</translation>
    </message>
    <message>
        <source>The printer could not start the scoresheet</source>
        <translation>L&apos;imprimante n&apos;a pas pu commencer la feuille de scores</translation>
    </message>
    <message>
        <source>The printer refused a new page of the scoresheet</source>
        <translation>L&apos;imprimante a refusé une nouvelle page de la feuille de scores</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>The printer could not finish the scoresheet</source>
        <translation>L&apos;imprimante n&apos;a pas pu terminer la feuille de scores</translation>
    </message>
</context>
<context>
    <name>SeasonCommands</name>
    <message>
        <source>rankery: Rankery is running in %1: start the new evening there, or close it first
</source>
        <translation>rankery : Rankery tourne dans %1 : commencez la nouvelle soirée là-bas, ou fermez-le d&apos;abord
</translation>
    </message>
    <message>
        <source>The evening was already archived as %1 (%2 results); the new evening has %3 teams and %4 rounds.
</source>
        <translation>La soirée était déjà archivée sous %1 (%2 résultats) ; la nouvelle soirée a %3 équipes et %4 manches.
</translation>
    </message>
    <message>
        <source>The evening was archived as %1 (%2 results); the new evening has %3 teams and %4 rounds.
</source>
        <translation>La soirée a été archivée sous %1 (%2 résultats) ; la nouvelle soirée a %3 équipes et %4 manches.
</translation>
    </message>
    <message>
        <source>rankery: no new evening: %1
</source>
        <translation>rankery : pas de nouvelle soirée : %1
</translation>
    </message>
    <message>
        <source>%1 teams of the season written.
</source>
        <translation>%1 équipes de la saison écrites.
</translation>
    </message>
    <message>
        <source>rankery: cannot export to %1: %2
</source>
        <translation>rankery : impossible d&apos;exporter vers %1 : %2
</translation>
    </message>
</context>
<context>
    <name>SeasonEvenings</name>
    <message>
        <source>cannot be opened: %1</source>
        <translation>ne peut pas être ouvert : %1</translation>
    </message>
    <message>
        <source>is not a Rankery database</source>
        <translation>n&apos;est pas une base de données Rankery</translation>
    </message>
    <message>
        <source>uses a write-ahead log, which Rankery never writes</source>
        <translation>utilise un journal d&apos;écriture anticipée, que Rankery n&apos;écrit jamais</translation>
    </message>
    <message>
        <source>has an unfinished change beside it (%1)</source>
        <translation>a une modification inachevée à côté (%1)</translation>
    </message>
    <message>
        <source>has triggers, which Rankery never makes</source>
        <translation>contient des déclencheurs, que Rankery ne crée jamais</translation>
    </message>
    <message>
        <source>has no tables</source>
        <translation>ne contient aucune table</translation>
    </message>
    <message>
        <source>has no quiz tables (Rounds, Teams and Results)</source>
        <translation>ne contient pas les tables du quiz (Rounds, Teams et Results)</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>ne peut pas être lu : %1</translation>
    </message>
</context>
<context>
    <name>SeasonReport</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>%1 Season</source>
        <translation>Saison %1</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Evenings</source>
        <translation>Soirées</translation>
    </message>
    <message>
        <source>Best place</source>
        <translation>Meilleure place</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>No user name</source>
        <translation>Aucun nom d&apos;utilisateur</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>must be a number from %1 to %2</source>
        <translation>doit être un nombre de %1 à %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 dans %2</translation>
    </message>
    <message>
        <source>must be %1</source>
        <translation>doit être %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>%1: %2 found, %3 used</source>
        <translation>%1 : %2 trouvé, %3 utilisé</translation>
    </message>
    <message>
        <source>Some values in Rankery.INI are out of range. Rankery starts with the nearest allowed values instead; the file changes only when the settings are saved.

</source>
        <translation>Certaines valeurs de Rankery.INI sont hors limites. Rankery démarre avec les valeurs permises les plus proches ; le fichier ne change que lorsque les paramètres sont enregistrés.

</translation>
    </message>
</context>
<context>
    <name>TeamImport</name>
    <message>
        <source>1 team added</source>
        <translation>1 équipe ajoutée</translation>
    </message>
    <message>
        <source>%1 teams added</source>
        <translation>%1 équipes ajoutées</translation>
    </message>
    <message>
        <source>, %1 skipped.</source>
        <translation>, %1 ignorée(s).</translation>
    </message>
</context>
<context>
    <name>TeamList</name>
    <message>
        <source>The file is not UTF-8 text</source>
        <translation>Le fichier n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>%1 cannot be read: permission denied</source>
        <translation>%1 ne peut pas être lu : permission refusée</translation>
    </message>
    <message>
        <source>line %1 holds a NUL character</source>
        <translation>la ligne %1 contient un caractère NUL</translation>
    </message>
    <message>
        <source>The file is larger than 10 MB, the most an import reads</source>
        <translation>Le fichier dépasse 10 Mo, le maximum qu&apos;une importation lit</translation>
    </message>
    <message>
        <source>The file holds more than 100,000 names, the most an import adds</source>
        <translation>Le fichier contient plus de 100 000 noms, le maximum qu&apos;une importation ajoute</translation>
    </message>
</context>
<context>
    <name>Utilities</name>
    <message>
        <source>Failed copying [%1] to [%2]</source>
        <translation>Échec de la copie de [%1] vers [%2]</translation>
    </message>
    <message>
        <source>Failed moving [%1] to [%2]</source>
        <translation>Échec du déplacement de [%1] vers [%2]</translation>
    </message>
</context>
<context>
    <name>modCommon</name>
    <message>
        <source>Rankery Error</source>
        <translation>Rankery – erreur</translation>
    </message>
    <message>
        <source>Rankery is already running in %1: its window is in front</source>
        <translation>Rankery tourne déjà dans %1 : sa fenêtre est au premier plan</translation>
    </message>
    <message>
        <source>Rankery is already running in %1, but it did not answer within 2 seconds. End it, or wait for it, and start Rankery again.</source>
        <translation>Rankery tourne déjà dans %1, mais n&apos;a pas répondu en 2 secondes. Fermez-le ou attendez-le, puis relancez Rankery.</translation>
    </message>
</context>
<context>
    <name>modForms</name>
    <message>
        <source>%1 Results</source>
        <translation>Résultats %1</translation>
    </message>
    <message>
        <source> – right answer %1</source>
        <translation> – bonne réponse %1</translation>
    </message>
</context>
<context>
    <name>rankery::ui::BoardLookPart</name>
    <message>
        <source>not a number: keeps %1</source>
        <translation>pas un nombre : reste %1</translation>
    </message>
    <message>
        <source>larger = narrower number cells</source>
        <translation>plus grand = cellules plus étroites</translation>
    </message>
    <message>
        <source>use %1 to %2</source>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <source>twips = %1 px</source>
        <translation>twips = %1 px</translation>
    </message>
    <message>
        <source>Primary Display Colour</source>
        <translation>Couleurs des lignes impaires</translation>
    </message>
    <message>
        <source>Secondary Display Colour</source>
        <translation>Couleurs des lignes paires</translation>
    </message>
    <message>
        <source>Display Font</source>
        <translation>Police du tableau</translation>
    </message>
    <message>
        <source>Font Name:</source>
        <translation>Police :</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Fore Colour:</source>
        <translation>Couleur du texte :</translation>
    </message>
    <message>
        <source>Background Colour:</source>
        <translation>Couleur de fond :</translation>
    </message>
    <message>
        <source>Screen Settings</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Marge gauche</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Marge droite</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pied de page</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Marge gauche :</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Droite :</translation>
    </message>
    <message>
        <source>Footer:</source>
        <translation>Pied :</translation>
    </message>
    <message>
        <source>Cell Padding</source>
        <translation>Marge des cellules</translation>
    </message>
    <message>
        <source>Horizontal cell padding</source>
        <translation>Marge horizontale des cellules</translation>
    </message>
    <message>
        <source>Vertical cell padding</source>
        <translation>Marge verticale des cellules</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>Horizontale :</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>Verticale :</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>%1 — shown as %2</source>
        <translation>%1 — affichée en %2</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Sizes are in twips, %1 to a pixel on this screen.</source>
        <translation>Tailles en twips, %1 par pixel sur cet écran.</translation>
    </message>
    <message>
        <source>twips, %1 to a pixel on this screen</source>
        <translation>twips, %1 par pixel sur cet écran</translation>
    </message>
    <message>
        <source>points</source>
        <translation>points</translation>
    </message>
    <message>
        <source>Colour Properties</source>
        <translation>Choisir la couleur</translation>
    </message>
</context>
<context>
    <name>rankery::ui::DatabasePart</name>
    <message>
        <source>Reset database and remove all data</source>
        <translation>Réinitialiser la base et effacer toutes les données</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete all data?

A safety copy of the database is made first, beside it. Past evenings kept with New Evening are in the folder Evenings, which a reset leaves as it is.</source>
        <translation>Voulez-vous vraiment effacer toutes les données ?

Une copie de sécurité de la base est d&apos;abord faite à côté d&apos;elle. Les soirées gardées avec Nouvelle soirée sont dans le dossier Evenings, que la réinitialisation ne touche pas.</translation>
    </message>
    <message>
        <source>Reset Database</source>
        <translation>Réinitialiser la base</translation>
    </message>
    <message>
        <source>The database was not reset</source>
        <translation>La base de données n&apos;a pas été réinitialisée</translation>
    </message>
    <message>
        <source>Database reset succesful, application will now exit</source>
        <translation>Base réinitialisée, le programme va maintenant se fermer</translation>
    </message>
    <message>
        <source>Database reset</source>
        <translation>Base réinitialisée</translation>
    </message>
    <message>
        <source>Some scores hold half points. Without half points they are shown rounded to whole points; the stored scores do not change.

Turn half points off?</source>
        <translation>Certains scores ont des demi-points. Sans demi-points, ils sont affichés arrondis au point entier ; les scores enregistrés ne changent pas.

Désactiver les demi-points ?</translation>
    </message>
    <message>
        <source>Allow half points</source>
        <translation>Autoriser les demi-points</translation>
    </message>
</context>
<context>
    <name>rankery::ui::LivePagePart</name>
    <message>
        <source>Live Page</source>
        <translation>Page en direct</translation>
    </message>
    <message>
        <source>Live page</source>
        <translation>Page en direct</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>This computer is on no network.</source>
        <translation>Cet ordinateur n&apos;est sur aucun réseau.</translation>
    </message>
    <message>
        <source>The port is a number from 1 to 65535.</source>
        <translation>Le port est un nombre de 1 à 65535.</translation>
    </message>
    <message>
        <source>Phones open:
</source>
        <translation>Les téléphones ouvrent :
</translation>
    </message>
    <message>
        <source>Once ticked and saved, phones open:
</source>
        <translation>Une fois cochée et enregistrée, les téléphones ouvrent :
</translation>
    </message>
    <message>
        <source>Markers...</source>
        <translation>Correcteurs...</translation>
    </message>
    <message>
        <source>The helpers who enter scores from their phones</source>
        <translation>Les aides qui saisissent les scores sur leur téléphone</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Correcteurs</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>rankery::ui::MarkersPart</name>
    <message>
        <source>Markers</source>
        <translation>Correcteurs</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Show link</source>
        <translation>Afficher le lien</translation>
    </message>
    <message>
        <source>Marker&apos;s name</source>
        <translation>Nom du correcteur</translation>
    </message>
    <message>
        <source>Name, then Add</source>
        <translation>Nom, puis Ajouter</translation>
    </message>
    <message>
        <source>Marker&apos;s link</source>
        <translation>Lien du correcteur</translation>
    </message>
    <message>
        <source>Marker&apos;s QR code</source>
        <translation>Code QR du correcteur</translation>
    </message>
    <message>
        <source>Remove %1? %1&apos;s link stops working at once.</source>
        <translation>Retirer %1 ? Le lien de %1 cesse aussitôt de fonctionner.</translation>
    </message>
    <message>
        <source>%1&apos;s link (any older one has stopped working):
%2</source>
        <translation>Lien de %1 (tout lien plus ancien ne fonctionne plus) :
%2</translation>
    </message>
</context>
<context>
    <name>rankery::ui::PreviewPart</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>: the preview shows the last good values.</source>
        <translation> : l&apos;aperçu montre les dernières bonnes valeurs.</translation>
    </message>
    <message>
        <source>Rankery Results</source>
        <translation>Résultats Rankery</translation>
    </message>
    <message>
        <source>Drawn as the board draws it, on a screen of %1 x %2 pixels.</source>
        <translation>Dessiné comme le tableau le dessine, sur un écran de %1 x %2 pixels.</translation>
    </message>
    <message>
        <source>In greyscale these colours look like the green of %1: on a black-and-white screen or print those places cannot be told apart by colour.</source>
        <translation>En niveaux de gris, ces couleurs ressemblent au vert de %1 : sur un écran ou une impression en noir et blanc, ces places ne se distinguent pas par la couleur.</translation>
    </message>
</context>
<context>
    <name>rankery::ui::QuizRulesPart</name>
    <message>
        <source>Quiz</source>
        <translation>Quiz</translation>
    </message>
    <message>
        <source>Allow half points</source>
        <translation>Autoriser les demi-points</translation>
    </message>
    <message>
        <source>Share a place, next place follows (1, 1, 2)</source>
        <translation>Place partagée, la suivante suit (1, 1, 2)</translation>
    </message>
    <message>
        <source>Share a place, places skipped (1, 1, 3)</source>
        <translation>Place partagée, places sautées (1, 1, 3)</translation>
    </message>
    <message>
        <source>Lines kept off the board and the live page; the list and the printed report show everyone</source>
        <translation>Lignes absentes du tableau et de la page en direct ; la liste et l&apos;impression montrent tout le monde</translation>
    </message>
    <message>
        <source>as set</source>
        <translation>comme réglé</translation>
    </message>
    <message>
        <source>as large as fits</source>
        <translation>aussi grand que possible</translation>
    </message>
    <message>
        <source>in place</source>
        <translation>sur place</translation>
    </message>
    <message>
        <source>spotlight</source>
        <translation>projecteur</translation>
    </message>
    <message>
        <source>Pages from the bottom</source>
        <translation>Pages par le bas</translation>
    </message>
    <message>
        <source>The board opens on the page with the last places, and Page Down moves up to places 1 to 3</source>
        <translation>Le tableau s&apos;ouvre sur la page des dernières places, et Page suivante remonte vers les places 1 à 3</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Equal totals:</source>
        <translation>Totaux égaux :</translation>
    </message>
    <message>
        <source>Hide the last N places:</source>
        <translation>Masquer les N dernières places :</translation>
    </message>
    <message>
        <source>Text size:</source>
        <translation>Taille du texte :</translation>
    </message>
    <message>
        <source>Reveal:</source>
        <translation>Révélation :</translation>
    </message>
    <message>
        <source>Hide the last N places</source>
        <translation>Masquer les N dernières places</translation>
    </message>
</context>
<context>
    <name>rankery::ui::frmAbout</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Your data is in
%1</source>
        <translation>Vos données sont dans
%1</translation>
    </message>
</context>
<context>
    <name>rankery::ui::frmEntry</name>
    <message>
        <source>Score:</source>
        <translation>Score :</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>[J] The team plays its Joker in this round</source>
        <translation>[J] L&apos;équipe joue son Joker dans cette manche</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Tie-break: type the team&apos;s answer. The answer nearest to %1 wins.</source>
        <translation>Question subsidiaire : tapez la réponse de l&apos;équipe. La réponse la plus proche de %1 gagne.</translation>
    </message>
    <message>
        <source>Tie-break: the highest score wins.</source>
        <translation>Question subsidiaire : le plus haut score gagne.</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Réponse :</translation>
    </message>
    <message>
        <source>Rankery Error</source>
        <translation>Rankery – erreur</translation>
    </message>
    <message>
        <source> Play it again here?</source>
        <translation> Le jouer encore ici ?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>rankery::ui::frmMain</name>
    <message>
        <source>Rounds Setup</source>
        <translation>Manches</translation>
    </message>
    <message>
        <source>[F2] Add, Edit &amp; Delete Rounds</source>
        <translation>[F2] Ajouter, modifier et supprimer des manches</translation>
    </message>
    <message>
        <source>Teams Setup</source>
        <translation>Équipes</translation>
    </message>
    <message>
        <source>[F3] Enter, Edit &amp; Delete Teams</source>
        <translation>[F3] Saisir, modifier et supprimer des équipes</translation>
    </message>
    <message>
        <source>Enter Results</source>
        <translation>Saisir les résultats</translation>
    </message>
    <message>
        <source>[F6] Enter Results for a Round</source>
        <translation>[F6] Saisir les résultats d&apos;une manche</translation>
    </message>
    <message>
        <source>Show All Rankings</source>
        <translation>Tout le classement</translation>
    </message>
    <message>
        <source>View Round</source>
        <translation>Voir la manche</translation>
    </message>
    <message>
        <source>View results in a Window</source>
        <translation>Voir les résultats dans une fenêtre</translation>
    </message>
    <message>
        <source>Show Round</source>
        <translation>Afficher la manche</translation>
    </message>
    <message>
        <source>[F7] Display Results for Selected Round</source>
        <translation>[F7] Afficher au tableau les résultats de la manche choisie</translation>
    </message>
    <message>
        <source>View Rankery</source>
        <translation>Voir le total</translation>
    </message>
    <message>
        <source>View overall results in a Window</source>
        <translation>Voir le classement général dans une fenêtre</translation>
    </message>
    <message>
        <source>Show Rankery</source>
        <translation>Afficher le total</translation>
    </message>
    <message>
        <source>[F8] Display Overall Results</source>
        <translation>[F8] Afficher au tableau le classement général</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Application Configuration</source>
        <translation>Paramètres du programme</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>New Evening…</source>
        <translation>Nouvelle soirée…</translation>
    </message>
    <message>
        <source>Keep this evening for the season and start the next</source>
        <translation>Garder cette soirée pour la saison et commencer la suivante</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>[F9] The season&apos;s standings over every evening</source>
        <translation>[F9] Le classement de la saison sur toutes les soirées</translation>
    </message>
    <message>
        <source>Are you sure you wish to exit?</source>
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>The board cannot be shown.

</source>
        <translation>Le tableau ne peut pas être affiché.

</translation>
    </message>
    <message>
        <source>Rankery Error</source>
        <translation>Rankery – erreur</translation>
    </message>
    <message>
        <source>You need to select a round</source>
        <translation>Choisissez d&apos;abord une manche</translation>
    </message>
    <message>
        <source>Rankery Invalid Entry</source>
        <translation>Rankery – saisie incorrecte</translation>
    </message>
</context>
<context>
    <name>rankery::ui::frmNewEvening</name>
    <message>
        <source>New Evening</source>
        <translation>Nouvelle soirée</translation>
    </message>
    <message>
        <source>This evening (%1) is kept for the season in the folder Evenings, and a new evening starts with no results.</source>
        <translation>Cette soirée (%1) est gardée pour la saison dans le dossier Evenings, et une nouvelle soirée commence sans résultats.</translation>
    </message>
    <message>
        <source>Keep the teams</source>
        <translation>Garder les équipes</translation>
    </message>
    <message>
        <source>Keep the rounds</source>
        <translation>Garder les manches</translation>
    </message>
    <message>
        <source>With their Max scores and the tie-break round</source>
        <translation>Avec leurs scores maximaux et la question subsidiaire</translation>
    </message>
    <message>
        <source>Start New Evening</source>
        <translation>Commencer la soirée</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No new evening was started, and this evening is as it was.

</source>
        <translation>Aucune nouvelle soirée n&apos;a commencé, et cette soirée est inchangée.

</translation>
    </message>
    <message>
        <source>Rankery Error</source>
        <translation>Rankery – erreur</translation>
    </message>
    <message>
        <source>This evening is kept as %1 in the folder Evenings. The new evening has started.</source>
        <translation>Cette soirée est gardée sous %1 dans le dossier Evenings. La nouvelle soirée a commencé.</translation>
    </message>
</context>
<context>
    <name>rankery::ui::frmOptions</name>
    <message>
        <source>Debug Messages</source>
        <translation>Messages de débogage</translation>
    </message>
    <message>
        <source>From the next start</source>
        <translation>Au prochain démarrage</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Enregistrer les paramètres</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Display Application Information</source>
        <translation>Informations sur le programme</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Desktop&apos;s language</source>
        <translation>Langue du bureau</translation>
    </message>
    <message>
        <source>Rankery speaks the language chosen when it starts again</source>
        <translation>Rankery parlera la langue choisie à son prochain démarrage</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Rankery Invalid Entry</source>
        <translation>Rankery – saisie incorrecte</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>Les paramètres n&apos;ont pas été enregistrés : %1</translation>
    </message>
    <message>
        <source>Rankery Error</source>
        <translation>Rankery – erreur</translation>
    </message>
</context>
<context>
    <name>rankery::ui::frmResultEntry</name>
    <message>
        <source>The result of %1 in %2 that Rankery.MDB holds cannot be read. Replace it with %3? A safety copy of the database is made first.</source>
        <translation>Le résultat de %1 dans %2 que contient Rankery.MDB est illisible. Le remplacer par %3 ? Une copie de sécurité de la base est d&apos;abord faite.</translation>
    </message>
    <message>
        <source>Result Entry</source>
        <translation>Saisie des résultats</translation>
    </message>
    <message>
        <source>Round Name:</source>
        <translation>Nom de la manche :</translation>
    </message>
    <message>
        <source>Team Name</source>
        <translation>Nom de l&apos;équipe</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>Type a score, or press Enter, to enter the selected team&apos;s score; Ctrl+Z takes an entry back; Ctrl+F or / finds a team</source>
        <translation>Tapez un score, ou appuyez sur Entrée, pour saisir le score de l&apos;équipe choisie ; Ctrl+Z annule une saisie ; Ctrl+F ou / cherche une équipe</translation>
    </message>
    <message>
        <source>Total Teams:</source>
        <translation>Équipes :</translation>
    </message>
    <message>
        <source>Results Entered:</source>
        <translation>Saisis :</translation>
    </message>
    <message>
        <source>Find team:</source>
        <translation>Chercher :</translation>
    </message>
    <message>
        <source>Type the start of a team&apos;s name; Enter or Escape goes back to the list</source>
        <translation>Tapez le début du nom d&apos;une équipe ; Entrée ou Échap revient à la liste</translation>
    </message>
    <message>
        <source>The score was not saved</source>
        <translation>Le score n&apos;a pas été enregistré</translation>
    </message>
    <message>
        <source>The entry was not taken back</source>
        <translation>La saisie n&apos;a pas été annulée</translation>
    </message>
    <message>
        <source>The entry was not done again</source>
        <translation>La saisie n&apos;a pas été refaite</translation>
    </message>
</context>
<context>
    <name>rankery::ui::frmRoundEntry</name>
    <message>
        <source>Are you sure you wish to remove this round?</source>
        <translation>Voulez-vous vraiment supprimer cette manche ?</translation>
    </message>
    <message>
        <source>Round Entry</source>
        <translation>Saisie des manches</translation>
    </message>
    <message>
        <source>Round </source>
        <translation>Manche </translation>
    </message>
    <message>
        <source>Round Name</source>
        <translation>Nom de la manche</translation>
    </message>
    <message>
        <source>Max Score</source>
        <translation>Score max.</translation>
    </message>
    <message>
        <source>Tie-break</source>
        <translation>Question subsidiaire</translation>
    </message>
    <message>
        <source>Round Name:</source>
        <translation>Nom de la manche :</translation>
    </message>
    <message>
        <source>Add a new round with this name</source>
        <translation>Ajouter une manche de ce nom</translation>
    </message>
    <message>
        <source>Rename the selected round to this name</source>
        <translation>Renommer la manche choisie avec ce nom</translation>
    </message>
    <message>
        <source>Delete the selected round</source>
        <translation>Supprimer la manche choisie</translation>
    </message>
    <message>
        <source>Move the selected round up one place</source>
        <translation>Monter la manche choisie d&apos;un cran</translation>
    </message>
    <message>
        <source>Move the selected round down one place</source>
        <translation>Descendre la manche choisie d&apos;un cran</translation>
    </message>
    <message>
        <source>Max score:</source>
        <translation>Score max. :</translation>
    </message>
    <message>
        <source>The most a team can score in this round, before its Joker doubles it; 0 or empty for no limit</source>
        <translation>Le maximum qu&apos;une équipe peut marquer dans cette manche, avant que le Joker ne le double ; 0 ou vide pour aucune limite</translation>
    </message>
    <message>
        <source>The selected round decides only between teams of equal total; its scores add to no total. For a closest-answer question, Max score is the right answer</source>
        <translation>La manche choisie ne départage que les équipes à égalité ; ses scores ne comptent dans aucun total. Pour une question d&apos;estimation, le score max. est la bonne réponse</translation>
    </message>
    <message>
        <source>0: no limit</source>
        <translation>0 : aucune limite</translation>
    </message>
    <message>
        <source>Type a name for the round first</source>
        <translation>Tapez d&apos;abord un nom pour la manche</translation>
    </message>
    <message>
        <source>Max score must be a whole number, 0 for no limit</source>
        <translation>Le score max. doit être un nombre entier, 0 pour aucune limite</translation>
    </message>
    <message>
        <source>Rankery Invalid Entry</source>
        <translation>Rankery – saisie incorrecte</translation>
    </message>
    <message>
        <source>New round</source>
        <translation>Nouvelle manche</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Manche %1</translation>
    </message>
    <message>
        <source>The tie-break round was not changed</source>
        <translation>La question subsidiaire n&apos;a pas été modifiée</translation>
    </message>
    <message>
        <source>TB</source>
        <comment>tie-break</comment>
        <translation>QS</translation>
    </message>
</context>
<context>
    <name>rankery::ui::frmSeason</name>
    <message>
        <source>Season</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Soirée</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Équipes</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Gagnant</translation>
    </message>
    <message>
        <source>Total points</source>
        <translation>Total des points</translation>
    </message>
    <message>
        <source>League points by place</source>
        <translation>Points de ligue selon la place</translation>
    </message>
    <message>
        <source>The points of places 1, 2, 3 ...; every later place gets 0. Teams that share a place share its points.</source>
        <translation>Les points des places 1, 2, 3… ; chaque place suivante reçoit 0. Les équipes à égalité se partagent les points.</translation>
    </message>
    <message>
        <source>all</source>
        <translation>toutes</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Evenings</source>
        <translation>Soirées</translation>
    </message>
    <message>
        <source>Best place</source>
        <translation>Meilleure place</translation>
    </message>
    <message>
        <source>may be the same team as</source>
        <translation>est peut-être la même équipe que</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>The two names are one team; it keeps the first name</source>
        <translation>Les deux noms sont une seule équipe ; elle garde le premier nom</translation>
    </message>
    <message>
        <source>Keep Apart</source>
        <translation>Séparer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Takes the last merge or keep-apart back</source>
        <translation>Annule la dernière fusion ou séparation</translation>
    </message>
    <message>
        <source>Show All Rankings</source>
        <translation>Tout le classement</translation>
    </message>
    <message>
        <source>Show on Board</source>
        <translation>Afficher au tableau</translation>
    </message>
    <message>
        <source>[F8] The season&apos;s standings on the board</source>
        <translation>[F8] Le classement de la saison au tableau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exporter en CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Season name:</source>
        <translation>Nom de la saison :</translation>
    </message>
    <message>
        <source>Evenings (untick one to leave it out)</source>
        <translation>Soirées (décochez-en une pour l&apos;écarter)</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Règle</translation>
    </message>
    <message>
        <source>League points:</source>
        <translation>Points de ligue :</translation>
    </message>
    <message>
        <source>Best N evenings:</source>
        <translation>N meilleures soirées :</translation>
    </message>
    <message>
        <source>May be the same team</source>
        <translation>Peut-être la même équipe</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>tonight</source>
        <translation>ce soir</translation>
    </message>
    <message>
        <source>Unusable: the file %1</source>
        <translation>Inutilisable : le fichier %1</translation>
    </message>
    <message>
        <source>League points must be whole numbers from 0 up, separated by commas: 10, 8, 6, 5, 4, 3, 2, 1</source>
        <translation>Les points de ligue doivent être des nombres entiers à partir de 0, séparés par des virgules : 10, 8, 6, 5, 4, 3, 2, 1</translation>
    </message>
    <message>
        <source>The season&apos;s settings could not be saved in Rankery.INI: %1</source>
        <translation>Les paramètres de la saison n&apos;ont pas pu être enregistrés dans Rankery.INI : %1</translation>
    </message>
    <message>
        <source>The choice could not be kept in Season.db: %1</source>
        <translation>Le choix n&apos;a pas pu être gardé dans Season.db : %1</translation>
    </message>
    <message>
        <source>The decision could not be kept in Season.db: %1</source>
        <translation>La décision n&apos;a pas pu être gardée dans Season.db : %1</translation>
    </message>
    <message>
        <source>%1 and %2 are one team now.</source>
        <translation>%1 et %2 sont maintenant une seule équipe.</translation>
    </message>
    <message>
        <source>%1 and %2 stay two teams.</source>
        <translation>%1 et %2 restent deux équipes.</translation>
    </message>
    <message>
        <source>Season.db could not be changed: %1</source>
        <translation>Season.db n&apos;a pas pu être modifié : %1</translation>
    </message>
    <message>
        <source>The last decision about two names was taken back.</source>
        <translation>La dernière décision sur deux noms a été annulée.</translation>
    </message>
    <message>
        <source>There is no decision to take back.</source>
        <translation>Il n&apos;y a aucune décision à annuler.</translation>
    </message>
    <message>
        <source>The board cannot be shown.

</source>
        <translation>Le tableau ne peut pas être affiché.

</translation>
    </message>
    <message>
        <source>Place</source>
        <comment>6 characters at most</comment>
        <translation>Place</translation>
    </message>
    <message>
        <source>Team</source>
        <comment>41 characters at most</comment>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Points</source>
        <comment>9 characters at most</comment>
        <translation>Points</translation>
    </message>
    <message>
        <source>Evenings</source>
        <comment>9 characters at most</comment>
        <translation>Soirées</translation>
    </message>
    <message>
        <source>Best place</source>
        <comment>9 characters at most</comment>
        <translation>Meilleure</translation>
    </message>
    <message>
        <source>There is no printer.</source>
        <translation>Il n&apos;y a aucune imprimante.</translation>
    </message>
    <message>
        <source>The season&apos;s standings were sent to %1.</source>
        <translation>Le classement de la saison a été envoyé à %1.</translation>
    </message>
    <message>
        <source>The season&apos;s standings could not be printed: %1</source>
        <translation>Le classement de la saison n&apos;a pas pu être imprimé : %1</translation>
    </message>
    <message>
        <source>Export Season</source>
        <translation>Exporter la saison</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 teams written to %2</source>
        <translation>%1 équipes écrites dans %2</translation>
    </message>
    <message>
        <source>The season could not be exported to %1: %2</source>
        <translation>La saison n&apos;a pas pu être exportée vers %1 : %2</translation>
    </message>
</context>
<context>
    <name>rankery::ui::frmTeamEntry</name>
    <message>
        <source>The table number was not stored</source>
        <translation>Le numéro de table n’a pas été enregistré</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>The team&apos;s table number: double-click it, or press F2, to change it</source>
        <translation>Le numéro de table de l’équipe : double-cliquez dessus ou appuyez sur F2 pour le modifier</translation>
    </message>
    <message>
        <source>A table number must be a whole number from 1 to 99999, or empty for no table</source>
        <translation>Un numéro de table doit être un nombre entier de 1 à 99999, ou vide pour aucune table</translation>
    </message>
    <message>
        <source>Rankery Invalid Entry</source>
        <translation>Rankery – saisie incorrecte</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove this team?</source>
        <translation>Voulez-vous vraiment supprimer cette équipe ?</translation>
    </message>
    <message>
        <source>Team Entry</source>
        <translation>Saisie des équipes</translation>
    </message>
    <message>
        <source>Import Teams</source>
        <translation>Importer des équipes</translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation>
… et %1 de plus</translation>
    </message>
    <message>
        <source>1 team</source>
        <translation>1 équipe</translation>
    </message>
    <message>
        <source>%1 teams</source>
        <translation>%1 équipes</translation>
    </message>
    <message>
        <source>Team Name</source>
        <translation>Nom de l&apos;équipe</translation>
    </message>
    <message>
        <source>Team Name:</source>
        <translation>Nom de l&apos;équipe :</translation>
    </message>
    <message>
        <source>Add a new team with this name (Enter)</source>
        <translation>Ajouter une équipe de ce nom (Entrée)</translation>
    </message>
    <message>
        <source>Rename the selected team to this name</source>
        <translation>Renommer l&apos;équipe choisie avec ce nom</translation>
    </message>
    <message>
        <source>Delete the selected team</source>
        <translation>Supprimer l&apos;équipe choisie</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Add the teams of a text or CSV file, one name a line (several names can also be pasted with Ctrl+V)</source>
        <translation>Ajouter les équipes d&apos;un fichier texte ou CSV, un nom par ligne (plusieurs noms peuvent aussi être collés avec Ctrl+V)</translation>
    </message>
    <message>
        <source>Type a name for the team first</source>
        <translation>Tapez d&apos;abord un nom pour l&apos;équipe</translation>
    </message>
    <message>
        <source>There is already a team %1. Add another?</source>
        <translation>Il existe déjà une équipe %1. En ajouter une autre ?</translation>
    </message>
    <message>
        <source>Every name is a team already:

%1

No team was added.</source>
        <translation>Chaque nom est déjà une équipe :

%1

Aucune équipe n&apos;a été ajoutée.</translation>
    </message>
    <message>
        <source>These names are teams already and will be skipped:

%1

Add the other %2?</source>
        <translation>Ces noms sont déjà des équipes et seront ignorés :

%1

Ajouter les %2 autres ?</translation>
    </message>
    <message>
        <source>

Skipped, as they are teams already:

%1</source>
        <translation>

Ignorées, car ce sont déjà des équipes :

%1</translation>
    </message>
    <message>
        <source>Team lists (*.txt *.csv);;All files (*)</source>
        <translation>Listes d&apos;équipes (*.txt *.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The teams could not be read from
%1

%2.</source>
        <translation>Les équipes n&apos;ont pas pu être lues depuis
%1

%2.</translation>
    </message>
    <message>
        <source>Rankery Error</source>
        <translation>Rankery – erreur</translation>
    </message>
</context>
<context>
    <name>rankery::ui::frmViewResults</name>
    <message>
        <source>Rankery Error</source>
        <translation>Rankery – erreur</translation>
    </message>
    <message>
        <source>Print Results To:</source>
        <translation>Imprimer les résultats sur :</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Print Scoresheet</source>
        <translation>Imprimer la feuille</translation>
    </message>
    <message>
        <source>View Results</source>
        <translation>Voir les résultats</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Team Name</source>
        <translation>Nom de l&apos;équipe</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>Write the whole quiz&apos;s results to a CSV file</source>
        <translation>Écrire les résultats de tout le quiz dans un fichier CSV</translation>
    </message>
    <message>
        <source>Print every team&apos;s score in every round, with totals and places</source>
        <translation>Imprimer le score de chaque équipe dans chaque manche, avec totaux et places</translation>
    </message>
    <message>
        <source>There is no printer named %1</source>
        <translation>Aucune imprimante ne s&apos;appelle %1</translation>
    </message>
    <message>
        <source>%1 could not be made the default printer, so nothing was printed.</source>
        <translation>%1 n&apos;a pas pu devenir l&apos;imprimante par défaut : rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>There is no printer to print on.</source>
        <translation>Il n&apos;y a aucune imprimante sur laquelle imprimer.</translation>
    </message>
    <message>
        <source>Sent to %1</source>
        <translation>Envoyé à %1</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>l&apos;imprimante</translation>
    </message>
    <message>
        <source>The results could not be printed on %1: %2.</source>
        <translation>Les résultats n&apos;ont pas pu être imprimés sur %1 : %2.</translation>
    </message>
    <message>
        <source>The scoresheet could not be printed: %1</source>
        <translation>La feuille de scores n&apos;a pas pu être imprimée : %1</translation>
    </message>
    <message>
        <source>the results could not be read.</source>
        <translation>les résultats n&apos;ont pas pu être lus.</translation>
    </message>
    <message>
        <source>The scoresheet could not be printed on %1: %2.</source>
        <translation>La feuille de scores n&apos;a pas pu être imprimée sur %1 : %2.</translation>
    </message>
    <message>
        <source>Rankery Results %1.csv</source>
        <translation>Résultats Rankery %1.csv</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Exporter les résultats</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The results could not be exported to
%1

%2.</source>
        <translation>Les résultats n&apos;ont pas pu être exportés vers
%1

%2.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 dans %2</translation>
    </message>
</context>
</TS>
