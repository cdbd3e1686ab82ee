<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BoardHelp</name>
    <message>
        <source>Keys on the board</source>
        <translation>Tasten der Anzeigetafel</translation>
    </message>
    <message>
        <source>Any key hides this.</source>
        <translation>Eine beliebige Taste blendet dies aus.</translation>
    </message>
    <message>
        <source>3, 2, 1</source>
        <translation>3, 2, 1</translation>
    </message>
    <message>
        <source>Reveal third, second, first place</source>
        <translation>Dritten, zweiten, ersten Platz aufdecken</translation>
    </message>
    <message>
        <source>Page Down, Space</source>
        <translation>Bild ab, Leertaste</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Page before</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Pos1, Ende</translation>
    </message>
    <message>
        <source>First page, last page</source>
        <translation>Erste Seite, letzte Seite</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>The round chosen in the main window</source>
        <translation>Die im Hauptfenster gewählte Runde</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>The whole quiz</source>
        <translation>Das ganze Quiz</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Links, Rechts</translation>
    </message>
    <message>
        <source>The round before, the round after</source>
        <translation>Die Runde davor, die Runde danach</translation>
    </message>
    <message>
        <source>?, F1</source>
        <translation>?, F1</translation>
    </message>
    <message>
        <source>These keys</source>
        <translation>Diese Tasten</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Close the board</source>
        <translation>Anzeigetafel schließen</translation>
    </message>
</context>
<context>
    <name>BoardItem</name>
    <message>
        <source>There is already a control with the name &apos;%1&apos;</source>
        <translation>Es gibt bereits ein Steuerelement mit dem Namen &apos;%1&apos;</translation>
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
        <translation>Kein 1. Platz</translation>
    </message>
    <message>
        <source>No 2nd place</source>
        <translation>Kein 2. Platz</translation>
    </message>
    <message>
        <source>No 3rd place</source>
        <translation>Kein 3. Platz</translation>
    </message>
</context>
<context>
    <name>BoardParts</name>
    <message>
        <source>The Joker picture %1 is a folder, not a picture</source>
        <translation>Das Joker-Bild %1 ist ein Ordner, kein Bild</translation>
    </message>
    <message>
        <source>The Joker picture %1 is missing</source>
        <translation>Das Joker-Bild %1 fehlt</translation>
    </message>
    <message>
        <source>The Joker picture %1 cannot be read: %2</source>
        <translation>Das Joker-Bild %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>BoardPreview</name>
    <message>
        <source>There is already a control with the name &apos;%1&apos;</source>
        <translation>Es gibt bereits ein Steuerelement mit dem Namen &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>BoardSpotlight</name>
    <message>
        <source>1st place</source>
        <translation>1. Platz</translation>
    </message>
    <message>
        <source>2nd place</source>
        <translation>2. Platz</translation>
    </message>
    <message>
        <source>3rd place</source>
        <translation>3. Platz</translation>
    </message>
    <message>
        <source>Place %1</source>
        <translation>Platz %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot add the teams: %1</source>
        <translation>die Teams können nicht hinzugefügt werden: %1</translation>
    </message>
    <message>
        <source>cannot export to %1: %2</source>
        <translation>Export nach %1 nicht möglich: %2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>--round is given twice</source>
        <translation>--round ist zweimal angegeben</translation>
    </message>
    <message>
        <source>give one action, once</source>
        <translation>geben Sie eine Aktion an, einmal</translation>
    </message>
    <message>
        <source>give one of --import-teams and --export-csv, once</source>
        <translation>geben Sie eines von --import-teams und --export-csv an, einmal</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>--round goes with --export-csv</source>
        <translation>--round gehört zu --export-csv</translation>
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
        <translation>Aufruf: rankery [OPTION]...
Wertet einen Quizabend für Teams aus. Ohne Option öffnen sich die Fenster.

  --import-teams DATEI für jeden Namen in DATEI ein Team anlegen und beenden:
                       ein Name je Zeile oder die erste Spalte einer
                       .csv-Datei; vorhandene Namen werden übersprungen
  --export-csv DATEI   die Ergebnisse des ganzen Quiz als CSV in DATEI
                       schreiben und beenden
  --round NAME         mit --export-csv: nur die Wertung der Runde NAME
  --new-evening        diesen Abend in Evenings/ archivieren und den nächsten
                       mit denselben Teams und Runden beginnen
  --season-csv DATEI   die Saisonwertung als CSV in DATEI schreiben und beenden
  --marker-link NAME   den Korrektor NAME anlegen, falls neu, und einen neuen
                       Link für sein Telefon ausgeben; sein älterer Link endet
  --remove-marker NAME dem Korrektor den Zugang zur Korrekturseite nehmen
  -h, --help           diese Hilfe zeigen und beenden
  -v, --version        die Version zeigen und beenden

Teams und Ergebnisse sind die von Rankery.MDB im Datenordner des Programms.
Keine Option braucht einen Bildschirm.

Rückgabewert: 0 wenn erledigt, 1 wenn Import oder Export fehlschlug, 2 wenn
die Befehlszeile falsch ist.
</translation>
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
    <name>LivePage</name>
    <message>
        <source>The live page cannot use port %1: %2.

Rankery goes on without it. Choose another port in the settings.</source>
        <translation>Die Live-Seite kann Port %1 nicht verwenden: %2.

Rankery läuft ohne sie weiter. Wählen Sie in den Einstellungen einen anderen Port.</translation>
    </message>
    <message>
        <source>Live page</source>
        <translation>Live-Seite</translation>
    </message>
    <message>
        <source>en</source>
        <translation>de</translation>
    </message>
    <message>
        <source>The board is closed: these are the standings it showed last.</source>
        <translation>Die Anzeigetafel ist geschlossen: Dies ist die Wertung, die sie zuletzt zeigte.</translation>
    </message>
    <message>
        <source>The standings will appear here.</source>
        <translation>Die Wertung erscheint hier.</translation>
    </message>
    <message>
        <source>Find my team</source>
        <translation>Mein Team finden</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Verbindung wird wiederhergestellt…</translation>
    </message>
    <message>
        <source>not shown yet</source>
        <translation>noch nicht gezeigt</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>No team on the board matches “%1”.</source>
        <translation>Kein Team auf der Anzeigetafel passt zu „%1“.</translation>
    </message>
    <message>
        <source>“%1” is not on the board yet: 1 team is not shown yet.</source>
        <translation>„%1“ ist noch nicht auf der Anzeigetafel: 1 Team wird noch nicht gezeigt.</translation>
    </message>
    <message>
        <source>“%1” is not on the board yet: %2 teams are not shown yet.</source>
        <translation>„%1“ ist noch nicht auf der Anzeigetafel: %2 Teams werden noch nicht gezeigt.</translation>
    </message>
    <message>
        <source>On page %1 of the board:</source>
        <translation>Auf Seite %1 der Anzeigetafel:</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>MarkPage</name>
    <message>
        <source>en</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Rankery marking</source>
        <translation>Rankery – Punkte eintragen</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Half a point</source>
        <translation>Ein halber Punkt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>This link does not work any more. Ask the host for a new one.</source>
        <translation>Dieser Link funktioniert nicht mehr. Bitte den Gastgeber um einen neuen.</translation>
    </message>
    <message>
        <source>The laptop cannot be reached. Trying again…</source>
        <translation>Der Laptop ist nicht erreichbar. Neuer Versuch…</translation>
    </message>
    <message>
        <source>The laptop has no rounds or no teams yet. They appear here once the host adds them.</source>
        <translation>Der Laptop hat noch keine Runden oder keine Teams. Sie erscheinen hier, sobald der Gastgeber sie anlegt.</translation>
    </message>
    <message>
        <source>Marking as %1</source>
        <translation>Korrektor: %1</translation>
    </message>
    <message>
        <source>the laptop</source>
        <translation>dem Laptop</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Tie-break: type the team&apos;s answer. The answer nearest to %1 wins.</source>
        <translation>Stechfrage: die Antwort des Teams eingeben. Die Antwort, die %1 am nächsten kommt, gewinnt.</translation>
    </message>
    <message>
        <source>Tie-break: the highest score wins.</source>
        <translation>Stechfrage: die höchste Punktzahl gewinnt.</translation>
    </message>
    <message>
        <source>At most %1 before the Joker.</source>
        <translation>Höchstens %1 vor dem Joker.</translation>
    </message>
    <message>
        <source>%1 has %2, entered by %3.</source>
        <translation>%1 hat %2, eingetragen von %3.</translation>
    </message>
    <message>
        <source>%1 has %2 with the Joker, entered by %3.</source>
        <translation>%1 hat %2 mit dem Joker, eingetragen von %3.</translation>
    </message>
    <message>
        <source>Every team has a score in %1.</source>
        <translation>Jedes Team hat Punkte in %1.</translation>
    </message>
    <message>
        <source>Tap a team to change its score.</source>
        <translation>Ein Team antippen, um seine Punkte zu ändern.</translation>
    </message>
    <message>
        <source>Type the team&apos;s answer first.</source>
        <translation>Zuerst die Antwort des Teams eingeben.</translation>
    </message>
    <message>
        <source>Type the score first.</source>
        <translation>Zuerst die Punkte eingeben.</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Wird gespeichert…</translation>
    </message>
    <message>
        <source>Many scores at once: saving in a moment…</source>
        <translation>Viele Punkte auf einmal: gleich wird gespeichert…</translation>
    </message>
    <message>
        <source>Saved: %1 — %2.</source>
        <translation>Gespeichert: %1 – %2.</translation>
    </message>
    <message>
        <source>Saved: %1 — %2 with the Joker.</source>
        <translation>Gespeichert: %1 – %2 mit dem Joker.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>only the host can replace this score.</source>
        <translation>nur der Gastgeber kann diese Punkte ersetzen.</translation>
    </message>
    <message>
        <source>Not saved: this link does not work any more.</source>
        <translation>Nicht gespeichert: dieser Link funktioniert nicht mehr.</translation>
    </message>
    <message>
        <source>the laptop does not know this round or team.</source>
        <translation>der Laptop kennt diese Runde oder dieses Team nicht.</translation>
    </message>
    <message>
        <source>Not saved: too fast. Wait a moment and Save again.</source>
        <translation>Nicht gespeichert: zu schnell. Kurz warten und erneut speichern.</translation>
    </message>
    <message>
        <source>Not saved: the laptop cannot be reached. Save again.</source>
        <translation>Nicht gespeichert: der Laptop ist nicht erreichbar. Erneut speichern.</translation>
    </message>
    <message>
        <source>No answer from the laptop: look at the team&apos;s score, then Save again.</source>
        <translation>Keine Antwort vom Laptop: die Punkte des Teams prüfen, dann erneut speichern.</translation>
    </message>
    <message>
        <source>the laptop refused it.</source>
        <translation>der Laptop hat es abgelehnt.</translation>
    </message>
    <message>
        <source>Replace %1 with %2?</source>
        <translation>%1 durch %2 ersetzen?</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>%1 behalten</translation>
    </message>
    <message>
        <source>Kept %1 for %2.</source>
        <translation>%1 für %2 behalten.</translation>
    </message>
</context>
<context>
    <name>MarkerDesk</name>
    <message>
        <source>This link no longer works. Ask the host for a new one.</source>
        <translation>Dieser Link funktioniert nicht mehr. Bitte den Gastgeber um einen neuen.</translation>
    </message>
    <message>
        <source>There is nothing here.</source>
        <translation>Hier gibt es nichts.</translation>
    </message>
    <message>
        <source>The quiz could not be read.</source>
        <translation>Das Quiz konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>A score needs &quot;round&quot; and &quot;team&quot; as text, &quot;score&quot; or &quot;answer&quot; as text, and &quot;joker&quot; and &quot;replace&quot; as true or false.</source>
        <translation>Eine Wertung braucht „round“ und „team“ als Text, „score“ oder „answer“ als Text sowie „joker“ und „replace“ als true oder false.</translation>
    </message>
    <message>
        <source>There is no round %1.</source>
        <translation>Es gibt keine Runde %1.</translation>
    </message>
    <message>
        <source>There is no team %1.</source>
        <translation>Es gibt kein Team %1.</translation>
    </message>
    <message>
        <source>The score was not saved: %1</source>
        <translation>Die Punktzahl wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>The result of %1 in %2 that Rankery.MDB holds cannot be read: only the host can replace it.</source>
        <translation>Das Ergebnis von %1 in %2, das Rankery.MDB enthält, kann nicht gelesen werden: nur der Gastgeber kann es ersetzen.</translation>
    </message>
</context>
<context>
    <name>MissingScores</name>
    <message>
        <source>1 team</source>
        <translation>1 Team</translation>
    </message>
    <message>
        <source>%1 teams</source>
        <translation>%1 Teams</translation>
    </message>
    <message>
        <source>Missing Scores</source>
        <translation>Fehlende Punkte</translation>
    </message>
    <message>
        <source>1 team has no score for %1: %2 Show anyway?</source>
        <translation>1 Team hat keine Punkte für %1: %2 Trotzdem zeigen?</translation>
    </message>
    <message>
        <source>%1 teams have no score for %2: %3 Show anyway?</source>
        <translation>%1 Teams haben keine Punkte für %2: %3 Trotzdem zeigen?</translation>
    </message>
    <message>
        <source>Teams without a score:
</source>
        <translation>Teams ohne Punkte:
</translation>
    </message>
    <message>
        <source>

Show anyway?</source>
        <translation>

Trotzdem zeigen?</translation>
    </message>
</context>
<context>
    <name>NamedEntry</name>
    <message>
        <source>Operation failed to complete</source>
        <translation>Der Vorgang wurde nicht abgeschlossen</translation>
    </message>
    <message>
        <source>Rankery Error</source>
        <translation>Rankery – Fehler</translation>
    </message>
    <message>
        <source>Rankery Invalid Entry</source>
        <translation>Rankery – ungültige Eingabe</translation>
    </message>
    <message>
        <source>The change was not taken back</source>
        <translation>Die Änderung wurde nicht zurückgenommen</translation>
    </message>
    <message>
        <source>The change was not done again</source>
        <translation>Die Änderung wurde nicht wiederholt</translation>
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
    <name>ProgramFolder</name>
    <message>
        <source>Rankery.MDB in %1 cannot be written. Copy the folder to a place you can write, such as %2, and start Rankery from there.</source>
        <translation>Rankery.MDB in %1 kann nicht geschrieben werden. Kopieren Sie den Ordner an einen beschreibbaren Ort, etwa %2, und starten Sie Rankery von dort.</translation>
    </message>
    <message>
        <source>your home folder</source>
        <translation>Ihr persönlicher Ordner</translation>
    </message>
    <message>
        <source>HOME is not set, so Rankery has no folder of yours to keep its data in. Set HOME or XDG_DATA_HOME and start Rankery again.</source>
        <translation>HOME ist nicht gesetzt, daher hat Rankery keinen Ordner von Ihnen für seine Daten. Setzen Sie HOME oder XDG_DATA_HOME und starten Sie Rankery erneut.</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>use program folder</source>
        <translation>Programmordner nicht verwendbar</translation>
    </message>
    <message>
        <source>read settings file</source>
        <translation>Einstellungsdatei nicht lesbar</translation>
    </message>
    <message>
        <source>open database</source>
        <translation>Datenbank nicht zu öffnen</translation>
    </message>
    <message>
        <source>cannot %1 %2: %3</source>
        <translation>%2: %1: %3</translation>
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
        <source>The board&apos;s cell width divisor (LabelWidth) must be at least 1, not %1</source>
        <translation>Der Teiler der Zellenbreite der Anzeigetafel (LabelWidth) muss mindestens 1 sein, nicht %1</translation>
    </message>
    <message>
        <source>The board&apos;s font size (FontSize) must be from %1 to %2, not %3</source>
        <translation>Die Schriftgröße der Anzeigetafel (FontSize) muss zwischen %1 und %2 liegen, nicht %3</translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>The printer refused a new page</source>
        <translation>Der Drucker hat eine neue Seite verweigert</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Team Name</source>
        <translation>Teamname</translation>
    </message>
    <message>
        <source>The printer could not start the report</source>
        <translation>Der Drucker konnte den Bericht nicht beginnen</translation>
    </message>
    <message>
        <source>The printer could not finish the report</source>
        <translation>Der Drucker konnte den Bericht nicht abschließen</translation>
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
    <name>SaveFailure</name>
    <message>
        <source>the database is locked by another program</source>
        <translation>die Datenbank ist von einem anderen Programm gesperrt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the database is read-only (check the file and its folder)</source>
        <translation>die Datenbank ist schreibgeschützt (prüfen Sie die Datei und ihren Ordner)</translation>
    </message>
    <message>
        <source>the disk could not be written</source>
        <translation>der Datenträger konnte nicht beschrieben werden</translation>
    </message>
    <message>
        <source>the database file cannot be opened</source>
        <translation>die Datenbankdatei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>failure %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>%1 (failure %2)</source>
        <translation>%1 (Fehler %2)</translation>
    </message>
    <message>
        <source>the database did not take it</source>
        <translation>die Datenbank hat ihn nicht angenommen</translation>
    </message>
    <message>
        <source>Rankery Error</source>
        <translation>Rankery – Fehler</translation>
    </message>
</context>
<context>
    <name>ScoreEntry</name>
    <message>
        <source>Score must be from %1 to %2</source>
        <translation>Die Punktzahl muss zwischen %1 und %2 liegen</translation>
    </message>
    <message>
        <source>Score must be a whole number from -2147483648 to 2147483647</source>
        <translation>Die Punktzahl muss eine ganze Zahl von -2147483648 bis 2147483647 sein</translation>
    </message>
    <message>
        <source>Score must be a numeric value</source>
        <translation>Die Punktzahl muss eine Zahl sein</translation>
    </message>
    <message>
        <source>Score must be a whole number or a half, such as 7.5, 7,5 or 7½</source>
        <translation>Die Punktzahl muss eine ganze Zahl oder ein Halber sein, etwa 7,5 oder 7½</translation>
    </message>
    <message>
        <source>Score must not be more than %1, the most a team can score in this round (before its Joker doubles it)</source>
        <translation>Die Punktzahl darf nicht über %1 liegen, dem Höchsten, was ein Team in dieser Runde erzielen kann (bevor der Joker es verdoppelt)</translation>
    </message>
    <message>
        <source>%1 already played its Joker in %2.</source>
        <translation>%1 hat seinen Joker schon in %2 gesetzt.</translation>
    </message>
</context>
<context>
    <name>ScoresheetPrinter</name>
    <message>
        <source>%1 (tie-break)</source>
        <translation>%1 (Stechfrage)</translation>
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
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Rankery Results</source>
        <translation>Rankery – Ergebnisse</translation>
    </message>
    <message>
        <source>J: the Joker was played in that round, and its score counts twice.</source>
        <translation>J: In dieser Runde wurde der Joker gesetzt, ihre Punkte zählen doppelt.</translation>
    </message>
    <message>
        <source> Tie-break answers count in no total.</source>
        <translation> Antworten auf die Stechfrage zählen in keiner Summe.</translation>
    </message>
    <message>
        <source>The printer could not start the scoresheet</source>
        <translation>Der Drucker konnte den Punktebogen nicht beginnen</translation>
    </message>
    <message>
        <source>The printer refused a new page of the scoresheet</source>
        <translation>Der Drucker hat eine neue Seite des Punktebogens verweigert</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>The printer could not finish the scoresheet</source>
        <translation>Der Drucker konnte den Punktebogen nicht abschließen</translation>
    </message>
</context>
<context>
    <name>SeasonCommands</name>
    <message>
        <source>rankery: Rankery is running in %1: start the new evening there, or close it first
</source>
        <translation>rankery: Rankery läuft in %1: Beginnen Sie den neuen Abend dort, oder schließen Sie es vorher
</translation>
    </message>
    <message>
        <source>The evening was already archived as %1 (%2 results); the new evening has %3 teams and %4 rounds.
</source>
        <translation>Der Abend war schon als %1 archiviert (%2 Ergebnisse); der neue Abend hat %3 Teams und %4 Runden.
</translation>
    </message>
    <message>
        <source>The evening was archived as %1 (%2 results); the new evening has %3 teams and %4 rounds.
</source>
        <translation>Der Abend wurde als %1 archiviert (%2 Ergebnisse); der neue Abend hat %3 Teams und %4 Runden.
</translation>
    </message>
    <message>
        <source>rankery: no new evening: %1
</source>
        <translation>rankery: kein neuer Abend: %1
</translation>
    </message>
    <message>
        <source>%1 teams of the season written.
</source>
        <translation>%1 Teams der Saison geschrieben.
</translation>
    </message>
    <message>
        <source>rankery: cannot export to %1: %2
</source>
        <translation>rankery: Export nach %1 nicht möglich: %2
</translation>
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
    <message>
        <source>%1: %2 found, %3 used</source>
        <translation>%1: %2 gefunden, %3 verwendet</translation>
    </message>
    <message>
        <source>Some values in Rankery.INI are out of range. Rankery starts with the nearest allowed values instead; the file changes only when the settings are saved.

</source>
        <translation>Einige Werte in Rankery.INI liegen außerhalb ihres Bereichs. Rankery startet stattdessen mit den nächsten erlaubten Werten; die Datei ändert sich erst, wenn die Einstellungen gespeichert werden.

</translation>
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
<context>
    <name>modCommon</name>
    <message>
        <source>Rankery Error</source>
        <translation>Rankery – Fehler</translation>
    </message>
    <message>
        <source>Rankery is already running in %1: its window is in front</source>
        <translation>Rankery läuft bereits in %1: Sein Fenster ist im Vordergrund</translation>
    </message>
    <message>
        <source>Rankery is already running in %1, but it did not answer within 2 seconds. End it, or wait for it, and start Rankery again.</source>
        <translation>Rankery läuft bereits in %1, hat aber nicht innerhalb von 2 Sekunden geantwortet. Beenden Sie es oder warten Sie darauf, und starten Sie Rankery erneut.</translation>
    </message>
</context>
<context>
    <name>modForms</name>
    <message>
        <source>%1 Results</source>
        <translation>%1 – Ergebnisse</translation>
    </message>
    <message>
        <source> – right answer %1</source>
        <translation> – richtige Antwort %1</translation>
    </message>
</context>
<context>
    <name>rankery::ui::BoardLookPart</name>
    <message>
        <source>not a number: keeps %1</source>
        <translation>keine Zahl: bleibt %1</translation>
    </message>
    <message>
        <source>larger = narrower number cells</source>
        <translation>größer = schmalere Zahlenzellen</translation>
    </message>
    <message>
        <source>use %1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>twips = %1 px</source>
        <translation>Twips = %1 px</translation>
    </message>
    <message>
        <source>Primary Display Colour</source>
        <translation>Farben der ungeraden Zeilen</translation>
    </message>
    <message>
        <source>Secondary Display Colour</source>
        <translation>Farben der geraden Zeilen</translation>
    </message>
    <message>
        <source>Display Font</source>
        <translation>Schrift der Anzeigetafel</translation>
    </message>
    <message>
        <source>Font Name:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Fore Colour:</source>
        <translation>Schriftfarbe:</translation>
    </message>
    <message>
        <source>Background Colour:</source>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>Screen Settings</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Linker Rand</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Rechter Rand</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Fußzeile</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Rand links:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Rechts:</translation>
    </message>
    <message>
        <source>Footer:</source>
        <translation>Fußzeile:</translation>
    </message>
    <message>
        <source>Cell Padding</source>
        <translation>Zellenabstand</translation>
    </message>
    <message>
        <source>Horizontal cell padding</source>
        <translation>Waagerechter Zellenabstand</translation>
    </message>
    <message>
        <source>Vertical cell padding</source>
        <translation>Senkrechter Zellenabstand</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>Waagerecht:</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>Senkrecht:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>%1 — shown as %2</source>
        <translation>%1 — angezeigt als %2</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Sizes are in twips, %1 to a pixel on this screen.</source>
        <translation>Größen in Twips, %1 je Pixel auf diesem Bildschirm.</translation>
    </message>
    <message>
        <source>twips, %1 to a pixel on this screen</source>
        <translation>Twips, %1 je Pixel auf diesem Bildschirm</translation>
    </message>
    <message>
        <source>points</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Colour Properties</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
<context>
    <name>rankery::ui::DatabasePart</name>
    <message>
        <source>Reset database and remove all data</source>
        <translation>Datenbank zurücksetzen und alle Daten löschen</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete all data?

A safety copy of the database is made first, beside it. Past evenings kept with New Evening are in the folder Evenings, which a reset leaves as it is.</source>
        <translation>Möchten Sie wirklich alle Daten löschen?

Vorher wird neben der Datenbank eine Sicherheitskopie angelegt. Mit „Neuer Abend“ aufbewahrte Abende liegen im Ordner Evenings, den das Zurücksetzen nicht verändert.</translation>
    </message>
    <message>
        <source>Reset Database</source>
        <translation>Datenbank zurücksetzen</translation>
    </message>
    <message>
        <source>The database was not reset</source>
        <translation>Die Datenbank wurde nicht zurückgesetzt</translation>
    </message>
    <message>
        <source>Database reset succesful, application will now exit</source>
        <translation>Datenbank zurückgesetzt, das Programm wird jetzt beendet</translation>
    </message>
    <message>
        <source>Database reset</source>
        <translation>Datenbank zurückgesetzt</translation>
    </message>
    <message>
        <source>Some scores hold half points. Without half points they are shown rounded to whole points; the stored scores do not change.

Turn half points off?</source>
        <translation>Einige Punktzahlen enthalten halbe Punkte. Ohne halbe Punkte werden sie auf ganze Punkte gerundet angezeigt; die gespeicherten Punkte ändern sich nicht.

Halbe Punkte ausschalten?</translation>
    </message>
    <message>
        <source>Allow half points</source>
        <translation>Halbe Punkte erlauben</translation>
    </message>
</context>
<context>
    <name>rankery::ui::LivePagePart</name>
    <message>
        <source>Live Page</source>
        <translation>Live-Seite</translation>
    </message>
    <message>
        <source>Live page</source>
        <translation>Live-Seite</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>This computer is on no network.</source>
        <translation>Dieser Computer ist in keinem Netzwerk.</translation>
    </message>
    <message>
        <source>The port is a number from 1 to 65535.</source>
        <translation>Der Port ist eine Zahl von 1 bis 65535.</translation>
    </message>
    <message>
        <source>Phones open:
</source>
        <translation>Handys öffnen:
</translation>
    </message>
    <message>
        <source>Once ticked and saved, phones open:
</source>
        <translation>Angehakt und gespeichert öffnen Handys:
</translation>
    </message>
    <message>
        <source>Markers...</source>
        <translation>Korrektoren...</translation>
    </message>
    <message>
        <source>The helpers who enter scores from their phones</source>
        <translation>Die Helfer, die Punkte am Handy eingeben</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Korrektoren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>rankery::ui::MarkersPart</name>
    <message>
        <source>Markers</source>
        <translation>Korrektoren</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Show link</source>
        <translation>Link zeigen</translation>
    </message>
    <message>
        <source>Marker&apos;s name</source>
        <translation>Name des Korrektors</translation>
    </message>
    <message>
        <source>Name, then Add</source>
        <translation>Name, dann Hinzufügen</translation>
    </message>
    <message>
        <source>Marker&apos;s link</source>
        <translation>Link des Korrektors</translation>
    </message>
    <message>
        <source>Marker&apos;s QR code</source>
        <translation>QR-Code des Korrektors</translation>
    </message>
    <message>
        <source>Remove %1? %1&apos;s link stops working at once.</source>
        <translation>%1 entfernen? Der Link von %1 funktioniert sofort nicht mehr.</translation>
    </message>
    <message>
        <source>%1&apos;s link (any older one has stopped working):
%2</source>
        <translation>Link von %1 (jeder ältere funktioniert nicht mehr):
%2</translation>
    </message>
</context>
<context>
    <name>rankery::ui::PreviewPart</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>: the preview shows the last good values.</source>
        <translation>: Die Vorschau zeigt die letzten gültigen Werte.</translation>
    </message>
    <message>
        <source>Rankery Results</source>
        <translation>Rankery – Ergebnisse</translation>
    </message>
    <message>
        <source>Drawn as the board draws it, on a screen of %1 x %2 pixels.</source>
        <translation>So gezeichnet wie auf der Anzeigetafel, auf einem Bildschirm mit %1 × %2 Pixeln.</translation>
    </message>
    <message>
        <source>In greyscale these colours look like the green of %1: on a black-and-white screen or print those places cannot be told apart by colour.</source>
        <translation>In Graustufen sehen diese Farben wie das Grün von %1 aus: Auf einem Schwarzweißbildschirm oder -ausdruck sind diese Plätze an der Farbe nicht zu unterscheiden.</translation>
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
        <translation>Halbe Punkte erlauben</translation>
    </message>
    <message>
        <source>Share a place, next place follows (1, 1, 2)</source>
        <translation>Platz teilen, nächster Platz folgt (1, 1, 2)</translation>
    </message>
    <message>
        <source>Share a place, places skipped (1, 1, 3)</source>
        <translation>Platz teilen, Plätze übersprungen (1, 1, 3)</translation>
    </message>
    <message>
        <source>Lines kept off the board and the live page; the list and the printed report show everyone</source>
        <translation>Zeilen, die Anzeigetafel und Live-Seite weglassen; die Liste und der Ausdruck zeigen alle</translation>
    </message>
    <message>
        <source>as set</source>
        <translation>wie eingestellt</translation>
    </message>
    <message>
        <source>as large as fits</source>
        <translation>so groß wie möglich</translation>
    </message>
    <message>
        <source>in place</source>
        <translation>an Ort und Stelle</translation>
    </message>
    <message>
        <source>spotlight</source>
        <translation>Rampenlicht</translation>
    </message>
    <message>
        <source>Pages from the bottom</source>
        <translation>Seiten von unten</translation>
    </message>
    <message>
        <source>The board opens on the page with the last places, and Page Down moves up to places 1 to 3</source>
        <translation>Die Anzeigetafel öffnet auf der Seite mit den letzten Plätzen, und Bild ab geht hinauf zu den Plätzen 1 bis 3</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Equal totals:</source>
        <translation>Gleiche Summen:</translation>
    </message>
    <message>
        <source>Hide the last N places:</source>
        <translation>Letzte N Plätze ausblenden:</translation>
    </message>
    <message>
        <source>Text size:</source>
        <translation>Textgröße:</translation>
    </message>
    <message>
        <source>Reveal:</source>
        <translation>Aufdecken:</translation>
    </message>
    <message>
        <source>Hide the last N places</source>
        <translation>Letzte N Plätze ausblenden</translation>
    </message>
</context>
<context>
    <name>rankery::ui::frmAbout</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Your data is in
%1</source>
        <translation>Ihre Daten liegen in
%1</translation>
    </message>
</context>
<context>
    <name>rankery::ui::frmEntry</name>
    <message>
        <source>Score:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>[J] The team plays its Joker in this round</source>
        <translation>[J] Das Team setzt in dieser Runde seinen Joker</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Tie-break: type the team&apos;s answer. The answer nearest to %1 wins.</source>
        <translation>Stechfrage: Geben Sie die Antwort des Teams ein. Die Antwort, die %1 am nächsten liegt, gewinnt.</translation>
    </message>
    <message>
        <source>Tie-break: the highest score wins.</source>
        <translation>Stechfrage: Die höchste Zahl gewinnt.</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Antwort:</translation>
    </message>
    <message>
        <source>Rankery Error</source>
        <translation>Rankery – Fehler</translation>
    </message>
    <message>
        <source> Play it again here?</source>
        <translation> Hier noch einmal setzen?</translation>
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
        <translation>Runden</translation>
    </message>
    <message>
        <source>[F2] Add, Edit &amp; Delete Rounds</source>
        <translation>[F2] Runden anlegen, ändern und löschen</translation>
    </message>
    <message>
        <source>Teams Setup</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>[F3] Enter, Edit &amp; Delete Teams</source>
        <translation>[F3] Teams eingeben, ändern und löschen</translation>
    </message>
    <message>
        <source>Enter Results</source>
        <translation>Ergebnisse eingeben</translation>
    </message>
    <message>
        <source>[F6] Enter Results for a Round</source>
        <translation>[F6] Ergebnisse einer Runde eingeben</translation>
    </message>
    <message>
        <source>Show All Rankings</source>
        <translation>Alle Plätze zeigen</translation>
    </message>
    <message>
        <source>View Round</source>
        <translation>Runde ansehen</translation>
    </message>
    <message>
        <source>View results in a Window</source>
        <translation>Ergebnisse in einem Fenster ansehen</translation>
    </message>
    <message>
        <source>Show Round</source>
        <translation>Runde zeigen</translation>
    </message>
    <message>
        <source>[F7] Display Results for Selected Round</source>
        <translation>[F7] Ergebnisse der gewählten Runde auf der Tafel zeigen</translation>
    </message>
    <message>
        <source>View Rankery</source>
        <translation>Gesamt ansehen</translation>
    </message>
    <message>
        <source>View overall results in a Window</source>
        <translation>Gesamtergebnis in einem Fenster ansehen</translation>
    </message>
    <message>
        <source>Show Rankery</source>
        <translation>Gesamt zeigen</translation>
    </message>
    <message>
        <source>[F8] Display Overall Results</source>
        <translation>[F8] Gesamtergebnis auf der Tafel zeigen</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Application Configuration</source>
        <translation>Einstellungen des Programms</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>New Evening…</source>
        <translation>Neuer Abend…</translation>
    </message>
    <message>
        <source>Keep this evening for the season and start the next</source>
        <translation>Diesen Abend für die Saison aufheben und den nächsten beginnen</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>[F9] The season&apos;s standings over every evening</source>
        <translation>[F9] Die Saisonwertung über alle Abende</translation>
    </message>
    <message>
        <source>Are you sure you wish to exit?</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>The board cannot be shown.

</source>
        <translation>Die Anzeigetafel kann nicht gezeigt werden.

</translation>
    </message>
    <message>
        <source>Rankery Error</source>
        <translation>Rankery – Fehler</translation>
    </message>
    <message>
        <source>You need to select a round</source>
        <translation>Bitte wählen Sie eine Runde</translation>
    </message>
    <message>
        <source>Rankery Invalid Entry</source>
        <translation>Rankery – ungültige Eingabe</translation>
    </message>
</context>
<context>
    <name>rankery::ui::frmNewEvening</name>
    <message>
        <source>New Evening</source>
        <translation>Neuer Abend</translation>
    </message>
    <message>
        <source>This evening (%1) is kept for the season in the folder Evenings, and a new evening starts with no results.</source>
        <translation>Dieser Abend (%1) wird für die Saison im Ordner Evenings aufbewahrt, und ein neuer Abend beginnt ohne Ergebnisse.</translation>
    </message>
    <message>
        <source>Keep the teams</source>
        <translation>Teams behalten</translation>
    </message>
    <message>
        <source>Keep the rounds</source>
        <translation>Runden behalten</translation>
    </message>
    <message>
        <source>With their Max scores and the tie-break round</source>
        <translation>Mit ihren Höchstpunkten und der Stechfrage</translation>
    </message>
    <message>
        <source>Start New Evening</source>
        <translation>Neuen Abend beginnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No new evening was started, and this evening is as it was.

</source>
        <translation>Es wurde kein neuer Abend begonnen, dieser Abend ist unverändert.

</translation>
    </message>
    <message>
        <source>Rankery Error</source>
        <translation>Rankery – Fehler</translation>
    </message>
    <message>
        <source>This evening is kept as %1 in the folder Evenings. The new evening has started.</source>
        <translation>Dieser Abend ist als %1 im Ordner Evenings aufbewahrt. Der neue Abend hat begonnen.</translation>
    </message>
</context>
<context>
    <name>rankery::ui::frmOptions</name>
    <message>
        <source>Debug Messages</source>
        <translation>Fehlermeldungen</translation>
    </message>
    <message>
        <source>From the next start</source>
        <translation>Ab dem nächsten Start</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Display Application Information</source>
        <translation>Informationen zum Programm</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Desktop&apos;s language</source>
        <translation>Sprache des Desktops</translation>
    </message>
    <message>
        <source>Rankery speaks the language chosen when it starts again</source>
        <translation>Rankery spricht die gewählte Sprache, sobald es neu startet</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Rankery Invalid Entry</source>
        <translation>Rankery – ungültige Eingabe</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>Die Einstellungen wurden nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Rankery Error</source>
        <translation>Rankery – Fehler</translation>
    </message>
</context>
<context>
    <name>rankery::ui::frmResultEntry</name>
    <message>
        <source>The result of %1 in %2 that Rankery.MDB holds cannot be read. Replace it with %3? A safety copy of the database is made first.</source>
        <translation>Das Ergebnis von %1 in %2, das Rankery.MDB enthält, kann nicht gelesen werden. Durch %3 ersetzen? Vorher wird eine Sicherheitskopie der Datenbank angelegt.</translation>
    </message>
    <message>
        <source>Result Entry</source>
        <translation>Ergebniseingabe</translation>
    </message>
    <message>
        <source>Round Name:</source>
        <translation>Rundenname:</translation>
    </message>
    <message>
        <source>Team Name</source>
        <translation>Teamname</translation>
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
        <source>Type a score, or press Enter, to enter the selected team&apos;s score; Ctrl+Z takes an entry back; Ctrl+F or / finds a team</source>
        <translation>Punktzahl tippen oder Enter drücken, um die Punkte des gewählten Teams einzugeben; Strg+Z nimmt eine Eingabe zurück; Strg+F oder / sucht ein Team</translation>
    </message>
    <message>
        <source>Total Teams:</source>
        <translation>Teams gesamt:</translation>
    </message>
    <message>
        <source>Results Entered:</source>
        <translation>Eingegeben:</translation>
    </message>
    <message>
        <source>Find team:</source>
        <translation>Team suchen:</translation>
    </message>
    <message>
        <source>Type the start of a team&apos;s name; Enter or Escape goes back to the list</source>
        <translation>Den Anfang eines Teamnamens tippen; Enter oder Esc geht zurück zur Liste</translation>
    </message>
    <message>
        <source>The score was not saved</source>
        <translation>Die Punktzahl wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>The entry was not taken back</source>
        <translation>Die Eingabe wurde nicht zurückgenommen</translation>
    </message>
    <message>
        <source>The entry was not done again</source>
        <translation>Die Eingabe wurde nicht wiederholt</translation>
    </message>
</context>
<context>
    <name>rankery::ui::frmRoundEntry</name>
    <message>
        <source>Are you sure you wish to remove this round?</source>
        <translation>Möchten Sie diese Runde wirklich löschen?</translation>
    </message>
    <message>
        <source>Round Entry</source>
        <translation>Rundeneingabe</translation>
    </message>
    <message>
        <source>Round </source>
        <translation>Runde </translation>
    </message>
    <message>
        <source>Round Name</source>
        <translation>Rundenname</translation>
    </message>
    <message>
        <source>Max Score</source>
        <translation>Höchstpunkte</translation>
    </message>
    <message>
        <source>Tie-break</source>
        <translation>Stechfrage</translation>
    </message>
    <message>
        <source>Round Name:</source>
        <translation>Rundenname:</translation>
    </message>
    <message>
        <source>Add a new round with this name</source>
        <translation>Eine neue Runde mit diesem Namen anlegen</translation>
    </message>
    <message>
        <source>Rename the selected round to this name</source>
        <translation>Die gewählte Runde in diesen Namen umbenennen</translation>
    </message>
    <message>
        <source>Delete the selected round</source>
        <translation>Die gewählte Runde löschen</translation>
    </message>
    <message>
        <source>Move the selected round up one place</source>
        <translation>Die gewählte Runde eine Stelle nach oben</translation>
    </message>
    <message>
        <source>Move the selected round down one place</source>
        <translation>Die gewählte Runde eine Stelle nach unten</translation>
    </message>
    <message>
        <source>Max score:</source>
        <translation>Höchstpunkte:</translation>
    </message>
    <message>
        <source>The most a team can score in this round, before its Joker doubles it; 0 or empty for no limit</source>
        <translation>Das Höchste, was ein Team in dieser Runde erzielen kann, bevor der Joker es verdoppelt; 0 oder leer für keine Grenze</translation>
    </message>
    <message>
        <source>The selected round decides only between teams of equal total; its scores add to no total. For a closest-answer question, Max score is the right answer</source>
        <translation>Die gewählte Runde entscheidet nur zwischen Teams mit gleicher Summe; ihre Punkte zählen zu keiner Summe. Bei einer Schätzfrage sind die Höchstpunkte die richtige Antwort</translation>
    </message>
    <message>
        <source>0: no limit</source>
        <translation>0: keine Grenze</translation>
    </message>
    <message>
        <source>Type a name for the round first</source>
        <translation>Geben Sie zuerst einen Namen für die Runde ein</translation>
    </message>
    <message>
        <source>Max score must be a whole number, 0 for no limit</source>
        <translation>Höchstpunkte müssen eine ganze Zahl sein, 0 für keine Grenze</translation>
    </message>
    <message>
        <source>Rankery Invalid Entry</source>
        <translation>Rankery – ungültige Eingabe</translation>
    </message>
    <message>
        <source>New round</source>
        <translation>Neue Runde</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source>The tie-break round was not changed</source>
        <translation>Die Stechfrage wurde nicht geändert</translation>
    </message>
    <message>
        <source>TB</source>
        <comment>tie-break</comment>
        <translation>SF</translation>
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
        <translation>Datum</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Abend</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Sieger</translation>
    </message>
    <message>
        <source>Total points</source>
        <translation>Punkte addiert</translation>
    </message>
    <message>
        <source>League points by place</source>
        <translation>Ligapunkte nach Platz</translation>
    </message>
    <message>
        <source>The points of places 1, 2, 3 ...; every later place gets 0. Teams that share a place share its points.</source>
        <translation>Die Punkte der Plätze 1, 2, 3 …; jeder spätere Platz bekommt 0. Teams auf demselben Platz teilen sich dessen Punkte.</translation>
    </message>
    <message>
        <source>all</source>
        <translation>alle</translation>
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
    <message>
        <source>may be the same team as</source>
        <translation>ist vielleicht dasselbe Team wie</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>The two names are one team; it keeps the first name</source>
        <translation>Die zwei Namen sind ein Team; es behält den ersten Namen</translation>
    </message>
    <message>
        <source>Keep Apart</source>
        <translation>Getrennt lassen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Takes the last merge or keep-apart back</source>
        <translation>Nimmt das letzte Zusammenführen oder Trennen zurück</translation>
    </message>
    <message>
        <source>Show All Rankings</source>
        <translation>Alle Plätze zeigen</translation>
    </message>
    <message>
        <source>Show on Board</source>
        <translation>Auf der Tafel zeigen</translation>
    </message>
    <message>
        <source>[F8] The season&apos;s standings on the board</source>
        <translation>[F8] Die Saisonwertung auf der Anzeigetafel</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV exportieren…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Season name:</source>
        <translation>Name der Saison:</translation>
    </message>
    <message>
        <source>Evenings (untick one to leave it out)</source>
        <translation>Abende (ohne Haken zählt ein Abend nicht)</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Zählweise</translation>
    </message>
    <message>
        <source>League points:</source>
        <translation>Ligapunkte:</translation>
    </message>
    <message>
        <source>Best N evenings:</source>
        <translation>Beste N Abende:</translation>
    </message>
    <message>
        <source>May be the same team</source>
        <translation>Vielleicht dasselbe Team</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>tonight</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>Unusable: the file %1</source>
        <translation>Unbrauchbar: Die Datei %1</translation>
    </message>
    <message>
        <source>League points must be whole numbers from 0 up, separated by commas: 10, 8, 6, 5, 4, 3, 2, 1</source>
        <translation>Ligapunkte müssen ganze Zahlen ab 0 sein, durch Kommas getrennt: 10, 8, 6, 5, 4, 3, 2, 1</translation>
    </message>
    <message>
        <source>The season&apos;s settings could not be saved in Rankery.INI: %1</source>
        <translation>Die Einstellungen der Saison konnten nicht in Rankery.INI gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The choice could not be kept in Season.db: %1</source>
        <translation>Die Wahl konnte nicht in Season.db gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The decision could not be kept in Season.db: %1</source>
        <translation>Die Entscheidung konnte nicht in Season.db gespeichert werden: %1</translation>
    </message>
    <message>
        <source>%1 and %2 are one team now.</source>
        <translation>%1 und %2 sind jetzt ein Team.</translation>
    </message>
    <message>
        <source>%1 and %2 stay two teams.</source>
        <translation>%1 und %2 bleiben zwei Teams.</translation>
    </message>
    <message>
        <source>Season.db could not be changed: %1</source>
        <translation>Season.db konnte nicht geändert werden: %1</translation>
    </message>
    <message>
        <source>The last decision about two names was taken back.</source>
        <translation>Die letzte Entscheidung über zwei Namen wurde zurückgenommen.</translation>
    </message>
    <message>
        <source>There is no decision to take back.</source>
        <translation>Es gibt keine Entscheidung zum Zurücknehmen.</translation>
    </message>
    <message>
        <source>The board cannot be shown.

</source>
        <translation>Die Anzeigetafel kann nicht gezeigt werden.

</translation>
    </message>
    <message>
        <source>Place</source>
        <comment>6 characters at most</comment>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Team</source>
        <comment>41 characters at most</comment>
        <translation>Team</translation>
    </message>
    <message>
        <source>Points</source>
        <comment>9 characters at most</comment>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Evenings</source>
        <comment>9 characters at most</comment>
        <translation>Abende</translation>
    </message>
    <message>
        <source>Best place</source>
        <comment>9 characters at most</comment>
        <translation>Bestplatz</translation>
    </message>
    <message>
        <source>There is no printer.</source>
        <translation>Es gibt keinen Drucker.</translation>
    </message>
    <message>
        <source>The season&apos;s standings were sent to %1.</source>
        <translation>Die Saisonwertung wurde an %1 gesendet.</translation>
    </message>
    <message>
        <source>The season&apos;s standings could not be printed: %1</source>
        <translation>Die Saisonwertung konnte nicht gedruckt werden: %1</translation>
    </message>
    <message>
        <source>Export Season</source>
        <translation>Saison exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 teams written to %2</source>
        <translation>%1 Teams nach %2 geschrieben</translation>
    </message>
    <message>
        <source>The season could not be exported to %1: %2</source>
        <translation>Die Saison konnte nicht nach %1 exportiert werden: %2</translation>
    </message>
</context>
<context>
    <name>rankery::ui::frmTeamEntry</name>
    <message>
        <source>The table number was not stored</source>
        <translation>Die Tischnummer wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>The team&apos;s table number: double-click it, or press F2, to change it</source>
        <translation>Die Tischnummer des Teams: zum Ändern doppelklicken oder F2 drücken</translation>
    </message>
    <message>
        <source>A table number must be a whole number from 1 to 99999, or empty for no table</source>
        <translation>Eine Tischnummer muss eine ganze Zahl von 1 bis 99999 sein, oder leer für keinen Tisch</translation>
    </message>
    <message>
        <source>Rankery Invalid Entry</source>
        <translation>Rankery – ungültige Eingabe</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove this team?</source>
        <translation>Möchten Sie dieses Team wirklich löschen?</translation>
    </message>
    <message>
        <source>Team Entry</source>
        <translation>Teameingabe</translation>
    </message>
    <message>
        <source>Import Teams</source>
        <translation>Teams importieren</translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation>
… und %1 weitere</translation>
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
        <source>Team Name</source>
        <translation>Teamname</translation>
    </message>
    <message>
        <source>Team Name:</source>
        <translation>Teamname:</translation>
    </message>
    <message>
        <source>Add a new team with this name (Enter)</source>
        <translation>Ein neues Team mit diesem Namen anlegen (Enter)</translation>
    </message>
    <message>
        <source>Rename the selected team to this name</source>
        <translation>Das gewählte Team in diesen Namen umbenennen</translation>
    </message>
    <message>
        <source>Delete the selected team</source>
        <translation>Das gewählte Team löschen</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importieren…</translation>
    </message>
    <message>
        <source>Add the teams of a text or CSV file, one name a line (several names can also be pasted with Ctrl+V)</source>
        <translation>Die Teams einer Text- oder CSV-Datei anlegen, ein Name je Zeile (mehrere Namen lassen sich auch mit Strg+V einfügen)</translation>
    </message>
    <message>
        <source>Type a name for the team first</source>
        <translation>Geben Sie zuerst einen Namen für das Team ein</translation>
    </message>
    <message>
        <source>There is already a team %1. Add another?</source>
        <translation>Es gibt bereits ein Team %1. Noch eines anlegen?</translation>
    </message>
    <message>
        <source>Every name is a team already:

%1

No team was added.</source>
        <translation>Jeder Name ist bereits ein Team:

%1

Es wurde kein Team hinzugefügt.</translation>
    </message>
    <message>
        <source>These names are teams already and will be skipped:

%1

Add the other %2?</source>
        <translation>Diese Namen sind bereits Teams und werden übersprungen:

%1

Die übrigen %2 hinzufügen?</translation>
    </message>
    <message>
        <source>

Skipped, as they are teams already:

%1</source>
        <translation>

Übersprungen, weil sie bereits Teams sind:

%1</translation>
    </message>
    <message>
        <source>Team lists (*.txt *.csv);;All files (*)</source>
        <translation>Teamlisten (*.txt *.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The teams could not be read from
%1

%2.</source>
        <translation>Die Teams konnten nicht gelesen werden aus
%1

%2.</translation>
    </message>
    <message>
        <source>Rankery Error</source>
        <translation>Rankery – Fehler</translation>
    </message>
</context>
<context>
    <name>rankery::ui::frmViewResults</name>
    <message>
        <source>Rankery Error</source>
        <translation>Rankery – Fehler</translation>
    </message>
    <message>
        <source>Print Results To:</source>
        <translation>Ergebnisse drucken auf:</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Print Scoresheet</source>
        <translation>Punktebogen drucken</translation>
    </message>
    <message>
        <source>View Results</source>
        <translation>Ergebnisse ansehen</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Team Name</source>
        <translation>Teamname</translation>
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
        <source>Write the whole quiz&apos;s results to a CSV file</source>
        <translation>Die Ergebnisse des ganzen Quiz in eine CSV-Datei schreiben</translation>
    </message>
    <message>
        <source>Print every team&apos;s score in every round, with totals and places</source>
        <translation>Die Punkte jedes Teams in jeder Runde drucken, mit Summen und Plätzen</translation>
    </message>
    <message>
        <source>There is no printer named %1</source>
        <translation>Es gibt keinen Drucker namens %1</translation>
    </message>
    <message>
        <source>%1 could not be made the default printer, so nothing was printed.</source>
        <translation>%1 konnte nicht zum Standarddrucker gemacht werden, daher wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>There is no printer to print on.</source>
        <translation>Es gibt keinen Drucker zum Drucken.</translation>
    </message>
    <message>
        <source>Sent to %1</source>
        <translation>An %1 gesendet</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>dem Drucker</translation>
    </message>
    <message>
        <source>The results could not be printed on %1: %2.</source>
        <translation>Die Ergebnisse konnten auf %1 nicht gedruckt werden: %2.</translation>
    </message>
    <message>
        <source>The scoresheet could not be printed: %1</source>
        <translation>Der Punktebogen konnte nicht gedruckt werden: %1</translation>
    </message>
    <message>
        <source>the results could not be read.</source>
        <translation>Die Ergebnisse konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The scoresheet could not be printed on %1: %2.</source>
        <translation>Der Punktebogen konnte auf %1 nicht gedruckt werden: %2.</translation>
    </message>
    <message>
        <source>Rankery Results %1.csv</source>
        <translation>Rankery-Ergebnisse %1.csv</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Ergebnisse exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The results could not be exported to
%1

%2.</source>
        <translation>Die Ergebnisse konnten nicht exportiert werden nach
%1

%2.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
