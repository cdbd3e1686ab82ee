<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>ungerade Zeilen</translation>
    </message>
    <message>
        <source>even lines</source>
        <translation>gerade Zeilen</translation>
    </message>
    <message>
        <source>place %1 (%2)</source>
        <translation>Platz %1 (%2)</translation>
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
        <translation>Die Ergebnisse konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>%1 Joker</source>
        <translation>%1 Joker</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>There is no round named %1</source>
        <translation>Es gibt keine Runde namens %1</translation>
    </message>
    <message>
        <source>1 team</source>
        <translation>1 Team</translation>
    </message>
    <message>
        <source>%1 teams</source>
        <translation>%1 Teams</translation>
    </message>
    <message>
        <source>%1 of round %2 written.</source>
        <translation>%1 der Runde %2 geschrieben.</translation>
    </message>
    <message>
        <source>1 round</source>
        <translation>1 Runde</translation>
    </message>
    <message>
        <source>%1 rounds</source>
        <translation>%1 Runden</translation>
    </message>
    <message>
        <source>%1 and %2 written.</source>
        <translation>%1 und %2 geschrieben.</translation>
    </message>
</context>
<context>
    <name>DBObject</name>
    <message>
        <source>The database is not open.</source>
        <translation>Die Datenbank ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>The entry is no longer in the database.</source>
        <translation>Der Eintrag ist nicht mehr in der Datenbank.</translation>
    </message>
    <message>
        <source>The database is locked by another program.</source>
        <translation>Die Datenbank ist von einem anderen Programm gesperrt.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The database cannot be written: the file or its folder is read-only.</source>
        <translation>Die Datenbank kann nicht geschrieben werden: Die Datei oder ihr Ordner ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The disk could not be written (%1).</source>
        <translation>Der Datenträger konnte nicht beschrieben werden (%1).</translation>
    </message>
    <message>
        <source>%1 is empty: it holds no tables</source>
        <translation>%1 ist leer: Die Datei enthält keine Tabellen</translation>
    </message>
    <message>
        <source>no such table: %1</source>
        <translation>keine solche Tabelle: %1</translation>
    </message>
</context>
<context>
    <name>Evening</name>
    <message>
        <source>%1 cannot be opened to be synced: %2</source>
        <translation>%1 kann zum Sichern auf den Datenträger nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be synced: %2</source>
        <translation>%1 konnte nicht auf den Datenträger gesichert werden: %2</translation>
    </message>
    <message>
        <source>The database is not open.</source>
        <translation>Die Datenbank ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>This evening has no results yet: there is nothing to archive.</source>
        <translation>Dieser Abend hat noch keine Ergebnisse: Es gibt nichts zu archivieren.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The copy does not hold the whole evening.</source>
        <translation>Die Kopie enthält nicht den ganzen Abend.</translation>
    </message>
    <message>
        <source>The copy cannot be renamed to %1: %2</source>
        <translation>Die Kopie kann nicht in %1 umbenannt werden: %2</translation>
    </message>
    <message>
        <source>The evening could not be archived in %1: %2</source>
        <translation>Der Abend konnte nicht in %1 archiviert werden: %2</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division durch Null</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Dateiname oder -nummer falsch</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Datei existiert bereits</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>Object variable or With block variable not set</source>
        <translation>Objektvariable oder With-Blockvariable nicht festgelegt</translation>
    </message>
    <message>
        <source>Invalid use of Null</source>
        <translation>Unzulässige Verwendung von Null</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Ungültiges Dateiformat</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Unzulässiger Eigenschaftswert</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Ungültiges Bild</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Druckerfehler</translation>
    </message>
    <message>
        <source>There is already a control with this name</source>
        <translation>Es gibt bereits ein Steuerelement mit diesem Namen</translation>
    </message>
    <message>
        <source>No current record</source>
        <translation>Kein aktueller Datensatz</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Anwendungs- oder objektdefinierter Fehler</translation>
    </message>
</context>
<context>
    <name>FileCheck</name>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>team %1 (no longer there)</source>
        <translation>Team %1 (nicht mehr vorhanden)</translation>
    </message>
    <message>
        <source>round %1 (no longer there)</source>
        <translation>Runde %1 (nicht mehr vorhanden)</translation>
    </message>
    <message>
        <source>
    and %1 more</source>
        <translation>
    und %1 weitere</translation>
    </message>
    <message>
        <source>%1 was made by a newer version of Rankery (file version %2; this version reads up to %3): open it with that version</source>
        <translation>%1 wurde mit einer neueren Version von Rankery erstellt (Dateiversion %2; diese Version liest bis %3): Öffnen Sie die Datei mit jener Version</translation>
    </message>
    <message>
        <source>%1 holds what Rankery does not make, which would change or read the quiz behind its back: %2. Remove %3 with an SQLite tool, or use another copy of the file</source>
        <translation>%1 enthält, was Rankery nicht anlegt und was das Quiz hinter seinem Rücken ändern oder lesen würde: %2. Entfernen Sie %3 mit einem SQLite-Werkzeug oder nehmen Sie eine andere Kopie der Datei</translation>
    </message>
    <message>
        <source>it</source>
        <translation>es</translation>
    </message>
    <message>
        <source>them</source>
        <translation>sie</translation>
    </message>
    <message>
        <source>%1 holds two results with the identifier &apos;%2&apos;</source>
        <translation>%1 enthält zwei Ergebnisse mit der Kennung &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Punkte %1</translation>
    </message>
    <message>
        <source>Joker %1</source>
        <translation>Joker %1</translation>
    </message>
    <message>
        <source>%1 holds more than one result for a team in a round. The newest one counts; the others are left in the file and count nowhere:%2</source>
        <translation>%1 enthält mehr als ein Ergebnis für ein Team in einer Runde. Das neueste zählt; die anderen bleiben in der Datei und zählen nirgends:%2</translation>
    </message>
    <message>
        <source>%1 holds results that cannot be read. They are left in the file and count nowhere:%2</source>
        <translation>%1 enthält Ergebnisse, die nicht gelesen werden können. Sie bleiben in der Datei und zählen nirgends:%2</translation>
    </message>
</context>
<context>
    <name>PrivateProfile</name>
    <message>
        <source>%1 cannot be written: the file is read-only</source>
        <translation>%1 kann nicht geschrieben werden: Die Datei ist schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>Render</name>
    <message>
        <source>TB %1</source>
        <translation>SF %1</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Gesetzt</translation>
    </message>
    <message>
        <source>The board&apos;s font size (FontSize) is not a number: &quot;%1&quot;</source>
        <translation>Die Schriftgröße der Anzeigetafel (FontSize) ist keine Zahl: „%1“</translation>
    </message>
    <message>
        <source>The board&apos;s font size (FontSize) must be from 6 to 200, not %1</source>
        <translation>Die Schriftgröße der Anzeigetafel (FontSize) muss zwischen 6 und 200 liegen, nicht %1</translation>
    </message>
    <message>
        <source>The board&apos;s cell width divisor (LabelWidth) must be at least 1, not %1</source>
        <translation>Der Teiler der Zellenbreite der Anzeigetafel (LabelWidth) muss mindestens 1 sein, nicht %1</translation>
    </message>
</context>
<context>
    <name>ResultDAO</name>
    <message>
        <source>This team already has a result in this round.</source>
        <translation>Dieses Team hat in dieser Runde schon ein Ergebnis.</translation>
    </message>
</context>
<context>
    <name>SafetyCopy</name>
    <message>
        <source>The safety copy %1 could not be made: %2</source>
        <translation>Die Sicherheitskopie %1 konnte nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>SeasonEvenings</name>
    <message>
        <source>cannot be opened: %1</source>
        <translation>kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>is not a Rankery database</source>
        <translation>ist keine Rankery-Datenbank</translation>
    </message>
    <message>
        <source>uses a write-ahead log, which Rankery never writes</source>
        <translation>verwendet ein Write-Ahead-Log, das Rankery nie schreibt</translation>
    </message>
    <message>
        <source>has an unfinished change beside it (%1)</source>
        <translation>hat eine unvollendete Änderung daneben (%1)</translation>
    </message>
    <message>
        <source>has triggers, which Rankery never makes</source>
        <translation>hat Trigger, die Rankery nie anlegt</translation>
    </message>
    <message>
        <source>has no tables</source>
        <translation>hat keine Tabellen</translation>
    </message>
    <message>
        <source>has no quiz tables (Rounds, Teams and Results)</source>
        <translation>hat keine Quiz-Tabellen (Rounds, Teams und Results)</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>SeasonReport</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 Season</source>
        <translation>Saison %1</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Evenings</source>
        <translation>Abende</translation>
    </message>
    <message>
        <source>Best place</source>
        <translation>Bester Platz</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>No user name</source>
        <translation>Kein Benutzername</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>must be a number from %1 to %2</source>
        <translation>muss eine Zahl von %1 bis %2 sein</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>must be %1</source>
        <translation>muss %1 sein</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
</context>
<context>
    <name>TeamImport</name>
    <message>
        <source>1 team added</source>
        <translation>1 Team hinzugefügt</translation>
    </message>
    <message>
        <source>%1 teams added</source>
        <translation>%1 Teams hinzugefügt</translation>
    </message>
    <message>
        <source>, %1 skipped.</source>
        <translation>, %1 übersprungen.</translation>
    </message>
</context>
<context>
    <name>TeamList</name>
    <message>
        <source>The file is not UTF-8 text</source>
        <translation>Die Datei ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>%1 cannot be read: permission denied</source>
        <translation>%1 kann nicht gelesen werden: Zugriff verweigert</translation>
    </message>
    <message>
        <source>line %1 holds a NUL character</source>
        <translation>Zeile %1 enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>The file is larger than 10 MB, the most an import reads</source>
        <translation>Die Datei ist größer als 10 MB, das Höchste, was ein Import liest</translation>
    </message>
    <message>
        <source>The file holds more than 100,000 names, the most an import adds</source>
        <translation>Die Datei enthält mehr als 100.000 Namen, das Höchste, was ein Import hinzufügt</translation>
    </message>
</context>
<context>
    <name>Utilities</name>
    <message>
        <source>Failed copying [%1] to [%2]</source>
        <translation>Kopieren von [%1] nach [%2] fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed moving [%1] to [%2]</source>
        <translation>Verschieben von [%1] nach [%2] fehlgeschlagen</translation>
    </message>
</context>
</TS>
