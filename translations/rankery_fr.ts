<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BoardLayout</name>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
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
    <name>PrivateProfile</name>
    <message>
        <source>%1 cannot be written: the file is read-only</source>
        <translation>%1 ne peut pas être écrit : le fichier est en lecture seule</translation>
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
        <source>The board&apos;s font size (FontSize) must be from 6 to 200, not %1</source>
        <translation>La taille de police du tableau (FontSize) doit être de 6 à 200, et non %1</translation>
    </message>
    <message>
        <source>The board&apos;s cell width divisor (LabelWidth) must be at least 1, not %1</source>
        <translation>Le diviseur de largeur des cellules du tableau (LabelWidth) doit valoir au moins 1, et non %1</translation>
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
</TS>
