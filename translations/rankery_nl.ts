<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>BoardHelp</name>
    <message>
        <source>Keys on the board</source>
        <translation>Toetsen van het scorebord</translation>
    </message>
    <message>
        <source>Any key hides this.</source>
        <translation>Elke toets verbergt dit.</translation>
    </message>
    <message>
        <source>3, 2, 1</source>
        <translation>3, 2, 1</translation>
    </message>
    <message>
        <source>Reveal third, second, first place</source>
        <translation>Derde, tweede, eerste plaats onthullen</translation>
    </message>
    <message>
        <source>Page Down, Space</source>
        <translation>Page Down, spatie</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Volgende pagina</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Page before</source>
        <translation>Vorige pagina</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>First page, last page</source>
        <translation>Eerste pagina, laatste pagina</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>The round chosen in the main window</source>
        <translation>De ronde die in het hoofdvenster is gekozen</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>The whole quiz</source>
        <translation>De hele quiz</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Links, Rechts</translation>
    </message>
    <message>
        <source>The round before, the round after</source>
        <translation>De ronde ervoor, de ronde erna</translation>
    </message>
    <message>
        <source>?, F1</source>
        <translation>?, F1</translation>
    </message>
    <message>
        <source>These keys</source>
        <translation>Deze toetsen</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Close the board</source>
        <translation>Scorebord sluiten</translation>
    </message>
</context>
<context>
    <name>BoardItem</name>
    <message>
        <source>There is already a control with the name &apos;%1&apos;</source>
        <translation>Er is al een besturingselement met de naam &apos;%1&apos;</translation>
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
        <translation>Geen 1e plaats</translation>
    </message>
    <message>
        <source>No 2nd place</source>
        <translation>Geen 2e plaats</translation>
    </message>
    <message>
        <source>No 3rd place</source>
        <translation>Geen 3e plaats</translation>
    </message>
</context>
<context>
    <name>BoardParts</name>
    <message>
        <source>The Joker picture %1 is a folder, not a picture</source>
        <translation>De jokerafbeelding %1 is een map, geen afbeelding</translation>
    </message>
    <message>
        <source>The Joker picture %1 is missing</source>
        <translation>De jokerafbeelding %1 ontbreekt</translation>
    </message>
    <message>
        <source>The Joker picture %1 cannot be read: %2</source>
        <translation>De jokerafbeelding %1 kan niet worden gelezen: %2</translation>
    </message>
</context>
<context>
    <name>BoardPreview</name>
    <message>
        <source>There is already a control with the name &apos;%1&apos;</source>
        <translation>Er is al een besturingselement met de naam &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>BoardSpotlight</name>
    <message>
        <source>1st place</source>
        <translation>1e plaats</translation>
    </message>
    <message>
        <source>2nd place</source>
        <translation>2e plaats</translation>
    </message>
    <message>
        <source>3rd place</source>
        <translation>3e plaats</translation>
    </message>
    <message>
        <source>Place %1</source>
        <translation>Plaats %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>cannot add the teams: %1</source>
        <translation>kan de teams niet toevoegen: %1</translation>
    </message>
    <message>
        <source>cannot export to %1: %2</source>
        <translation>kan niet exporteren naar %1: %2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 neemt geen waarde</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 heeft een waarde nodig</translation>
    </message>
    <message>
        <source>--round is given twice</source>
        <translation>--round is twee keer opgegeven</translation>
    </message>
    <message>
        <source>give one action, once</source>
        <translation>geef één actie op, één keer</translation>
    </message>
    <message>
        <source>give one of --import-teams and --export-csv, once</source>
        <translation>geef één van --import-teams en --export-csv op, één keer</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>onbekende optie %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>onverwacht argument %1</translation>
    </message>
    <message>
        <source>--round goes with --export-csv</source>
        <translation>--round hoort bij --export-csv</translation>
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
        <translation>Gebruik: rankery [OPTIE]...
Houdt de score bij van een quizavond voor teams. Zonder optie opent het
programma zijn vensters.

  --import-teams BESTAND  voor elke naam in BESTAND een team toevoegen en
                       stoppen: één naam per regel, of de eerste kolom van
                       een .csv-bestand; bestaande namen worden overgeslagen
  --export-csv BESTAND de uitslagen van de hele quiz als CSV naar BESTAND
                       schrijven en stoppen
  --round NAAM         met --export-csv: alleen de stand van ronde NAAM
  --new-evening        deze avond archiveren in Evenings/ en de volgende
                       beginnen met dezelfde teams en rondes
  --season-csv BESTAND de seizoensstand als CSV naar BESTAND schrijven en
                       stoppen
  --marker-link NAAM   de corrector NAAM toevoegen als die nieuw is en een nieuwe
                       link voor diens telefoon tonen; de oudere link vervalt
  --remove-marker NAAM de corrector de toegang tot de nakijkpagina ontnemen
  -h, --help           deze hulp tonen en stoppen
  -v, --version        de versie tonen en stoppen

De teams en uitslagen zijn die van Rankery.MDB in de gegevensmap van het
programma. Geen enkele optie heeft een beeldscherm nodig.

Afsluitstatus: 0 als het gelukt is, 1 als de import of export mislukte, 2 als
de opdrachtregel onjuist is.
</translation>
    </message>
</context>
<context>
    <name>Contrast</name>
    <message>
        <source>odd lines</source>
        <translation>oneven regels</translation>
    </message>
    <message>
        <source>even lines</source>
        <translation>even regels</translation>
    </message>
    <message>
        <source>place %1 (%2)</source>
        <translation>plaats %1 (%2)</translation>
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
        <translation>De uitslagen konden niet worden gelezen</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Plaats</translation>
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
        <translation>Totaal</translation>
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
        <translation>Er is geen ronde met de naam %1</translation>
    </message>
    <message>
        <source>1 team</source>
        <translation>1 team</translation>
    </message>
    <message>
        <source>%1 teams</source>
        <translation>%1 teams</translation>
    </message>
    <message>
        <source>%1 of round %2 written.</source>
        <translation>%1 van ronde %2 geschreven.</translation>
    </message>
    <message>
        <source>1 round</source>
        <translation>1 ronde</translation>
    </message>
    <message>
        <source>%1 rounds</source>
        <translation>%1 rondes</translation>
    </message>
    <message>
        <source>%1 and %2 written.</source>
        <translation>%1 en %2 geschreven.</translation>
    </message>
</context>
<context>
    <name>DBObject</name>
    <message>
        <source>The database is not open.</source>
        <translation>De database is niet geopend.</translation>
    </message>
    <message>
        <source>The entry is no longer in the database.</source>
        <translation>De invoer staat niet meer in de database.</translation>
    </message>
    <message>
        <source>The database is locked by another program.</source>
        <translation>De database is vergrendeld door een ander programma.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>De schijf is vol.</translation>
    </message>
    <message>
        <source>The database cannot be written: the file or its folder is read-only.</source>
        <translation>De database kan niet worden geschreven: het bestand of de map is alleen-lezen.</translation>
    </message>
    <message>
        <source>The disk could not be written (%1).</source>
        <translation>Er kon niet naar de schijf worden geschreven (%1).</translation>
    </message>
    <message>
        <source>%1 is empty: it holds no tables</source>
        <translation>%1 is leeg: het bestand bevat geen tabellen</translation>
    </message>
    <message>
        <source>no such table: %1</source>
        <translation>tabel bestaat niet: %1</translation>
    </message>
</context>
<context>
    <name>Evening</name>
    <message>
        <source>%1 cannot be opened to be synced: %2</source>
        <translation>%1 kan niet worden geopend om naar schijf te schrijven: %2</translation>
    </message>
    <message>
        <source>%1 could not be synced: %2</source>
        <translation>%1 kon niet naar schijf worden geschreven: %2</translation>
    </message>
    <message>
        <source>The database is not open.</source>
        <translation>De database is niet geopend.</translation>
    </message>
    <message>
        <source>This evening has no results yet: there is nothing to archive.</source>
        <translation>Deze avond heeft nog geen uitslagen: er is niets te archiveren.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>De map %1 kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The copy does not hold the whole evening.</source>
        <translation>De kopie bevat niet de hele avond.</translation>
    </message>
    <message>
        <source>The copy cannot be renamed to %1: %2</source>
        <translation>De kopie kan niet worden hernoemd naar %1: %2</translation>
    </message>
    <message>
        <source>The evening could not be archived in %1: %2</source>
        <translation>De avond kon niet worden gearchiveerd in %1: %2</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ongeldige procedure-aanroep of ongeldig argument</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overloop</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Onvoldoende geheugen</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index valt buiten het bereik</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Deling door nul</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen komen niet overeen</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Ongeldige bestandsnaam of ongeldig bestandsnummer</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Bestand bestaat al</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Schijf vol</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fout bij toegang tot pad/bestand</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pad niet gevonden</translation>
    </message>
    <message>
        <source>Object variable or With block variable not set</source>
        <translation>Objectvariabele of With-blokvariabele is niet ingesteld</translation>
    </message>
    <message>
        <source>Invalid use of Null</source>
        <translation>Ongeldig gebruik van Null</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Ongeldige bestandsindeling</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Ongeldige eigenschapswaarde</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Ongeldige afbeelding</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Printerfout</translation>
    </message>
    <message>
        <source>There is already a control with this name</source>
        <translation>Er is al een besturingselement met deze naam</translation>
    </message>
    <message>
        <source>No current record</source>
        <translation>Geen huidige record</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Door toepassing of object gedefinieerde fout</translation>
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
        <translation>team %1 (bestaat niet meer)</translation>
    </message>
    <message>
        <source>round %1 (no longer there)</source>
        <translation>ronde %1 (bestaat niet meer)</translation>
    </message>
    <message>
        <source>
    and %1 more</source>
        <translation>
    en nog %1</translation>
    </message>
    <message>
        <source>%1 was made by a newer version of Rankery (file version %2; this version reads up to %3): open it with that version</source>
        <translation>%1 is gemaakt met een nieuwere versie van Rankery (bestandsversie %2; deze versie leest tot en met %3): open het met die versie</translation>
    </message>
    <message>
        <source>%1 holds what Rankery does not make, which would change or read the quiz behind its back: %2. Remove %3 with an SQLite tool, or use another copy of the file</source>
        <translation>%1 bevat wat Rankery niet maakt en wat de quiz buiten Rankery om zou wijzigen of lezen: %2. Verwijder %3 met een SQLite-programma, of gebruik een andere kopie van het bestand</translation>
    </message>
    <message>
        <source>it</source>
        <translation>het</translation>
    </message>
    <message>
        <source>them</source>
        <translation>ze</translation>
    </message>
    <message>
        <source>%1 holds two results with the identifier &apos;%2&apos;</source>
        <translation>%1 bevat twee uitslagen met de code &apos;%2&apos;</translation>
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
        <translation>%1 bevat meer dan één uitslag voor een team in een ronde. De nieuwste telt; de andere blijven in het bestand en tellen nergens mee:%2</translation>
    </message>
    <message>
        <source>%1 holds results that cannot be read. They are left in the file and count nowhere:%2</source>
        <translation>%1 bevat uitslagen die niet kunnen worden gelezen. Ze blijven in het bestand en tellen nergens mee:%2</translation>
    </message>
</context>
<context>
    <name>LivePage</name>
    <message>
        <source>The live page cannot use port %1: %2.

Rankery goes on without it. Choose another port in the settings.</source>
        <translation>De livepagina kan poort %1 niet gebruiken: %2.

Rankery gaat zonder verder. Kies een andere poort in de instellingen.</translation>
    </message>
    <message>
        <source>Live page</source>
        <translation>Livepagina</translation>
    </message>
    <message>
        <source>en</source>
        <translation>nl</translation>
    </message>
    <message>
        <source>The board is closed: these are the standings it showed last.</source>
        <translation>Het scorebord is gesloten: dit is de stand die het als laatste toonde.</translation>
    </message>
    <message>
        <source>The standings will appear here.</source>
        <translation>De stand verschijnt hier.</translation>
    </message>
    <message>
        <source>Find my team</source>
        <translation>Mijn team zoeken</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Opnieuw verbinden…</translation>
    </message>
    <message>
        <source>not shown yet</source>
        <translation>nog niet getoond</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>No team on the board matches “%1”.</source>
        <translation>Geen team op het scorebord past bij ‘%1’.</translation>
    </message>
    <message>
        <source>“%1” is not on the board yet: 1 team is not shown yet.</source>
        <translation>‘%1’ staat nog niet op het scorebord: 1 team wordt nog niet getoond.</translation>
    </message>
    <message>
        <source>“%1” is not on the board yet: %2 teams are not shown yet.</source>
        <translation>‘%1’ staat nog niet op het scorebord: %2 teams worden nog niet getoond.</translation>
    </message>
    <message>
        <source>On page %1 of the board:</source>
        <translation>Op pagina %1 van het scorebord:</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>pagina %1 van %2</translation>
    </message>
</context>
<context>
    <name>MarkPage</name>
    <message>
        <source>en</source>
        <translation>nl</translation>
    </message>
    <message>
        <source>Rankery marking</source>
        <translation>Rankery – scores invoeren</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Ronde</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Half a point</source>
        <translation>Een halve punt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>This link does not work any more. Ask the host for a new one.</source>
        <translation>Deze link werkt niet meer. Vraag de gastheer om een nieuwe.</translation>
    </message>
    <message>
        <source>The laptop cannot be reached. Trying again…</source>
        <translation>De laptop is niet bereikbaar. Opnieuw proberen…</translation>
    </message>
    <message>
        <source>The laptop has no rounds or no teams yet. They appear here once the host adds them.</source>
        <translation>De laptop heeft nog geen rondes of geen teams. Ze verschijnen hier zodra de gastheer ze toevoegt.</translation>
    </message>
    <message>
        <source>Marking as %1</source>
        <translation>Corrector: %1</translation>
    </message>
    <message>
        <source>the laptop</source>
        <translation>de laptop</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwoord</translation>
    </message>
    <message>
        <source>Tie-break: type the team&apos;s answer. The answer nearest to %1 wins.</source>
        <translation>Schiftingsvraag: typ het antwoord van het team. Het antwoord dat het dichtst bij %1 ligt, wint.</translation>
    </message>
    <message>
        <source>Tie-break: the highest score wins.</source>
        <translation>Schiftingsvraag: de hoogste score wint.</translation>
    </message>
    <message>
        <source>At most %1 before the Joker.</source>
        <translation>Hoogstens %1 vóór de Joker.</translation>
    </message>
    <message>
        <source>%1 has %2, entered by %3.</source>
        <translation>%1 heeft %2, ingevoerd door %3.</translation>
    </message>
    <message>
        <source>%1 has %2 with the Joker, entered by %3.</source>
        <translation>%1 heeft %2 met de Joker, ingevoerd door %3.</translation>
    </message>
    <message>
        <source>Every team has a score in %1.</source>
        <translation>Elk team heeft een score in %1.</translation>
    </message>
    <message>
        <source>Tap a team to change its score.</source>
        <translation>Tik op een team om zijn score te wijzigen.</translation>
    </message>
    <message>
        <source>Type the team&apos;s answer first.</source>
        <translation>Typ eerst het antwoord van het team.</translation>
    </message>
    <message>
        <source>Type the score first.</source>
        <translation>Typ eerst de score.</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Opslaan…</translation>
    </message>
    <message>
        <source>Many scores at once: saving in a moment…</source>
        <translation>Veel scores tegelijk: zo meteen opgeslagen…</translation>
    </message>
    <message>
        <source>Saved: %1 — %2.</source>
        <translation>Opgeslagen: %1 – %2.</translation>
    </message>
    <message>
        <source>Saved: %1 — %2 with the Joker.</source>
        <translation>Opgeslagen: %1 – %2 met de Joker.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Niet opgeslagen: %1</translation>
    </message>
    <message>
        <source>only the host can replace this score.</source>
        <translation>alleen de gastheer kan deze score vervangen.</translation>
    </message>
    <message>
        <source>Not saved: this link does not work any more.</source>
        <translation>Niet opgeslagen: deze link werkt niet meer.</translation>
    </message>
    <message>
        <source>the laptop does not know this round or team.</source>
        <translation>de laptop kent deze ronde of dit team niet.</translation>
    </message>
    <message>
        <source>Not saved: too fast. Wait a moment and Save again.</source>
        <translation>Niet opgeslagen: te snel. Wacht even en sla opnieuw op.</translation>
    </message>
    <message>
        <source>Not saved: the laptop cannot be reached. Save again.</source>
        <translation>Niet opgeslagen: de laptop is niet bereikbaar. Sla opnieuw op.</translation>
    </message>
    <message>
        <source>No answer from the laptop: look at the team&apos;s score, then Save again.</source>
        <translation>Geen antwoord van de laptop: bekijk de score van het team en sla dan opnieuw op.</translation>
    </message>
    <message>
        <source>the laptop refused it.</source>
        <translation>de laptop heeft het geweigerd.</translation>
    </message>
    <message>
        <source>Replace %1 with %2?</source>
        <translation>%1 door %2 vervangen?</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>%1 houden</translation>
    </message>
    <message>
        <source>Kept %1 for %2.</source>
        <translation>%1 gehouden voor %2.</translation>
    </message>
</context>
<context>
    <name>MarkerDesk</name>
    <message>
        <source>This link no longer works. Ask the host for a new one.</source>
        <translation>Deze link werkt niet meer. Vraag de gastheer om een nieuwe.</translation>
    </message>
    <message>
        <source>There is nothing here.</source>
        <translation>Hier is niets.</translation>
    </message>
    <message>
        <source>The quiz could not be read.</source>
        <translation>De quiz kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>A score needs &quot;round&quot; and &quot;team&quot; as text, &quot;score&quot; or &quot;answer&quot; as text, and &quot;joker&quot; and &quot;replace&quot; as true or false.</source>
        <translation>Een score heeft „round” en „team” als tekst nodig, „score” of „answer” als tekst, en „joker” en „replace” als true of false.</translation>
    </message>
    <message>
        <source>There is no round %1.</source>
        <translation>Er is geen ronde %1.</translation>
    </message>
    <message>
        <source>There is no team %1.</source>
        <translation>Er is geen team %1.</translation>
    </message>
    <message>
        <source>The score was not saved: %1</source>
        <translation>De score is niet opgeslagen: %1</translation>
    </message>
    <message>
        <source>The result of %1 in %2 that Rankery.MDB holds cannot be read: only the host can replace it.</source>
        <translation>Het resultaat van %1 in %2 dat Rankery.MDB bevat, kan niet worden gelezen: alleen de gastheer kan het vervangen.</translation>
    </message>
</context>
<context>
    <name>MissingScores</name>
    <message>
        <source>1 team</source>
        <translation>1 team</translation>
    </message>
    <message>
        <source>%1 teams</source>
        <translation>%1 teams</translation>
    </message>
    <message>
        <source>Missing Scores</source>
        <translation>Ontbrekende scores</translation>
    </message>
    <message>
        <source>1 team has no score for %1: %2 Show anyway?</source>
        <translation>1 team heeft geen score voor %1: %2 Toch tonen?</translation>
    </message>
    <message>
        <source>%1 teams have no score for %2: %3 Show anyway?</source>
        <translation>%1 teams hebben geen score voor %2: %3 Toch tonen?</translation>
    </message>
    <message>
        <source>Teams without a score:
</source>
        <translation>Teams zonder score:
</translation>
    </message>
    <message>
        <source>

Show anyway?</source>
        <translation>

Toch tonen?</translation>
    </message>
</context>
<context>
    <name>NamedEntry</name>
    <message>
        <source>Operation failed to complete</source>
        <translation>De bewerking is niet voltooid</translation>
    </message>
    <message>
        <source>Rankery Error</source>
        <translation>Rankery – fout</translation>
    </message>
    <message>
        <source>Rankery Invalid Entry</source>
        <translation>Rankery – ongeldige invoer</translation>
    </message>
    <message>
        <source>The change was not taken back</source>
        <translation>De wijziging is niet ongedaan gemaakt</translation>
    </message>
    <message>
        <source>The change was not done again</source>
        <translation>De wijziging is niet opnieuw uitgevoerd</translation>
    </message>
</context>
<context>
    <name>PrivateProfile</name>
    <message>
        <source>%1 cannot be written: the file is read-only</source>
        <translation>%1 kan niet worden geschreven: het bestand is alleen-lezen</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>Rankery.MDB in %1 cannot be written. Copy the folder to a place you can write, such as %2, and start Rankery from there.</source>
        <translation>Rankery.MDB in %1 kan niet worden geschreven. Kopieer de map naar een plek waar u kunt schrijven, zoals %2, en start Rankery daarvandaan.</translation>
    </message>
    <message>
        <source>your home folder</source>
        <translation>uw thuismap</translation>
    </message>
    <message>
        <source>HOME is not set, so Rankery has no folder of yours to keep its data in. Set HOME or XDG_DATA_HOME and start Rankery again.</source>
        <translation>HOME is niet ingesteld, dus Rankery heeft geen map van u om zijn gegevens in te bewaren. Stel HOME of XDG_DATA_HOME in en start Rankery opnieuw.</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>use program folder</source>
        <translation>programmamap niet bruikbaar</translation>
    </message>
    <message>
        <source>read settings file</source>
        <translation>instellingenbestand niet leesbaar</translation>
    </message>
    <message>
        <source>open database</source>
        <translation>database niet te openen</translation>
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
        <translation>SV %1</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Ingezet</translation>
    </message>
    <message>
        <source>The board&apos;s font size (FontSize) is not a number: &quot;%1&quot;</source>
        <translation>De lettergrootte van het scorebord (FontSize) is geen getal: ‘%1’</translation>
    </message>
    <message>
        <source>The board&apos;s cell width divisor (LabelWidth) must be at least 1, not %1</source>
        <translation>De deler van de celbreedte van het scorebord (LabelWidth) moet minstens 1 zijn, niet %1</translation>
    </message>
    <message>
        <source>The board&apos;s font size (FontSize) must be from %1 to %2, not %3</source>
        <translation>De lettergrootte van het scorebord (FontSize) moet van %1 tot %2 zijn, niet %3</translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>The printer refused a new page</source>
        <translation>De printer weigerde een nieuwe pagina</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Team Name</source>
        <translation>Teamnaam</translation>
    </message>
    <message>
        <source>The printer could not start the report</source>
        <translation>De printer kon het overzicht niet beginnen</translation>
    </message>
    <message>
        <source>The printer could not finish the report</source>
        <translation>De printer kon het overzicht niet afmaken</translation>
    </message>
</context>
<context>
    <name>ResultDAO</name>
    <message>
        <source>This team already has a result in this round.</source>
        <translation>Dit team heeft in deze ronde al een uitslag.</translation>
    </message>
</context>
<context>
    <name>SafetyCopy</name>
    <message>
        <source>The safety copy %1 could not be made: %2</source>
        <translation>De reservekopie %1 kon niet worden gemaakt: %2</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>the database is locked by another program</source>
        <translation>de database is vergrendeld door een ander programma</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>the database is read-only (check the file and its folder)</source>
        <translation>de database is alleen-lezen (controleer het bestand en de map)</translation>
    </message>
    <message>
        <source>the disk could not be written</source>
        <translation>er kon niet naar de schijf worden geschreven</translation>
    </message>
    <message>
        <source>the database file cannot be opened</source>
        <translation>het databasebestand kan niet worden geopend</translation>
    </message>
    <message>
        <source>failure %1</source>
        <translation>fout %1</translation>
    </message>
    <message>
        <source>%1 (failure %2)</source>
        <translation>%1 (fout %2)</translation>
    </message>
    <message>
        <source>the database did not take it</source>
        <translation>de database heeft het niet aangenomen</translation>
    </message>
    <message>
        <source>Rankery Error</source>
        <translation>Rankery – fout</translation>
    </message>
</context>
<context>
    <name>ScoreEntry</name>
    <message>
        <source>Score must be from %1 to %2</source>
        <translation>De score moet van %1 tot %2 zijn</translation>
    </message>
    <message>
        <source>Score must be a whole number from -2147483648 to 2147483647</source>
        <translation>De score moet een heel getal van -2147483648 tot 2147483647 zijn</translation>
    </message>
    <message>
        <source>Score must be a numeric value</source>
        <translation>De score moet een getal zijn</translation>
    </message>
    <message>
        <source>Score must be a whole number or a half, such as 7.5, 7,5 or 7½</source>
        <translation>De score moet een heel getal of een half zijn, zoals 7,5 of 7½</translation>
    </message>
    <message>
        <source>Score must not be more than %1, the most a team can score in this round (before its Joker doubles it)</source>
        <translation>De score mag niet hoger zijn dan %1, het meeste dat een team in deze ronde kan scoren (voordat de joker het verdubbelt)</translation>
    </message>
    <message>
        <source>%1 already played its Joker in %2.</source>
        <translation>%1 heeft de joker al ingezet in %2.</translation>
    </message>
</context>
<context>
    <name>ScoresheetPrinter</name>
    <message>
        <source>%1 (tie-break)</source>
        <translation>%1 (schiftingsvraag)</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Rankery Results</source>
        <translation>Uitslag Rankery</translation>
    </message>
    <message>
        <source>J: the Joker was played in that round, and its score counts twice.</source>
        <translation>J: in die ronde is de joker ingezet, de score telt dubbel.</translation>
    </message>
    <message>
        <source> Tie-break answers count in no total.</source>
        <translation> Antwoorden op de schiftingsvraag tellen in geen totaal mee.</translation>
    </message>
    <message>
        <source>The printer could not start the scoresheet</source>
        <translation>De printer kon het scoreformulier niet beginnen</translation>
    </message>
    <message>
        <source>The printer refused a new page of the scoresheet</source>
        <translation>De printer weigerde een nieuwe pagina van het scoreformulier</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>The printer could not finish the scoresheet</source>
        <translation>De printer kon het scoreformulier niet afmaken</translation>
    </message>
</context>
<context>
    <name>SeasonCommands</name>
    <message>
        <source>rankery: Rankery is running in %1: start the new evening there, or close it first
</source>
        <translation>rankery: Rankery draait in %1: begin de nieuwe avond daar, of sluit het eerst
</translation>
    </message>
    <message>
        <source>The evening was already archived as %1 (%2 results); the new evening has %3 teams and %4 rounds.
</source>
        <translation>De avond was al gearchiveerd als %1 (%2 uitslagen); de nieuwe avond heeft %3 teams en %4 rondes.
</translation>
    </message>
    <message>
        <source>The evening was archived as %1 (%2 results); the new evening has %3 teams and %4 rounds.
</source>
        <translation>De avond is gearchiveerd als %1 (%2 uitslagen); de nieuwe avond heeft %3 teams en %4 rondes.
</translation>
    </message>
    <message>
        <source>rankery: no new evening: %1
</source>
        <translation>rankery: geen nieuwe avond: %1
</translation>
    </message>
    <message>
        <source>%1 teams of the season written.
</source>
        <translation>%1 teams van het seizoen geschreven.
</translation>
    </message>
    <message>
        <source>rankery: cannot export to %1: %2
</source>
        <translation>rankery: kan niet exporteren naar %1: %2
</translation>
    </message>
</context>
<context>
    <name>SeasonEvenings</name>
    <message>
        <source>cannot be opened: %1</source>
        <translation>kan niet worden geopend: %1</translation>
    </message>
    <message>
        <source>is not a Rankery database</source>
        <translation>is geen Rankery-database</translation>
    </message>
    <message>
        <source>uses a write-ahead log, which Rankery never writes</source>
        <translation>gebruikt een write-ahead-log, dat Rankery nooit schrijft</translation>
    </message>
    <message>
        <source>has an unfinished change beside it (%1)</source>
        <translation>heeft een onvoltooide wijziging ernaast (%1)</translation>
    </message>
    <message>
        <source>has triggers, which Rankery never makes</source>
        <translation>heeft triggers, die Rankery nooit maakt</translation>
    </message>
    <message>
        <source>has no tables</source>
        <translation>heeft geen tabellen</translation>
    </message>
    <message>
        <source>has no quiz tables (Rounds, Teams and Results)</source>
        <translation>heeft geen quiztabellen (Rounds, Teams en Results)</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kan niet worden gelezen: %1</translation>
    </message>
</context>
<context>
    <name>SeasonReport</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>%1 Season</source>
        <translation>Seizoen %1</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Evenings</source>
        <translation>Avonden</translation>
    </message>
    <message>
        <source>Best place</source>
        <translation>Beste plaats</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>No user name</source>
        <translation>Geen gebruikersnaam</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>must be a number from %1 to %2</source>
        <translation>moet een getal van %1 tot %2 zijn</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>must be %1</source>
        <translation>moet %1 zijn</translation>
    </message>
    <message>
        <source> or </source>
        <translation> of </translation>
    </message>
    <message>
        <source>%1: %2 found, %3 used</source>
        <translation>%1: %2 gevonden, %3 gebruikt</translation>
    </message>
    <message>
        <source>Some values in Rankery.INI are out of range. Rankery starts with the nearest allowed values instead; the file changes only when the settings are saved.

</source>
        <translation>Sommige waarden in Rankery.INI vallen buiten hun bereik. Rankery start in plaats daarvan met de dichtstbijzijnde toegestane waarden; het bestand verandert pas als de instellingen worden opgeslagen.

</translation>
    </message>
</context>
<context>
    <name>TeamImport</name>
    <message>
        <source>1 team added</source>
        <translation>1 team toegevoegd</translation>
    </message>
    <message>
        <source>%1 teams added</source>
        <translation>%1 teams toegevoegd</translation>
    </message>
    <message>
        <source>, %1 skipped.</source>
        <translation>, %1 overgeslagen.</translation>
    </message>
</context>
<context>
    <name>TeamList</name>
    <message>
        <source>The file is not UTF-8 text</source>
        <translation>Het bestand is geen UTF-8-tekst</translation>
    </message>
    <message>
        <source>%1 cannot be read: permission denied</source>
        <translation>%1 kan niet worden gelezen: toegang geweigerd</translation>
    </message>
    <message>
        <source>line %1 holds a NUL character</source>
        <translation>regel %1 bevat een NUL-teken</translation>
    </message>
    <message>
        <source>The file is larger than 10 MB, the most an import reads</source>
        <translation>Het bestand is groter dan 10 MB, het meeste dat een import leest</translation>
    </message>
    <message>
        <source>The file holds more than 100,000 names, the most an import adds</source>
        <translation>Het bestand bevat meer dan 100.000 namen, het meeste dat een import toevoegt</translation>
    </message>
</context>
<context>
    <name>Utilities</name>
    <message>
        <source>Failed copying [%1] to [%2]</source>
        <translation>Kopiëren van [%1] naar [%2] mislukt</translation>
    </message>
    <message>
        <source>Failed moving [%1] to [%2]</source>
        <translation>Verplaatsen van [%1] naar [%2] mislukt</translation>
    </message>
</context>
<context>
    <name>modCommon</name>
    <message>
        <source>Rankery Error</source>
        <translation>Rankery – fout</translation>
    </message>
    <message>
        <source>Rankery is already running in %1: its window is in front</source>
        <translation>Rankery draait al in %1: het venster staat vooraan</translation>
    </message>
    <message>
        <source>Rankery is already running in %1, but it did not answer within 2 seconds. End it, or wait for it, and start Rankery again.</source>
        <translation>Rankery draait al in %1, maar antwoordde niet binnen 2 seconden. Sluit het af of wacht erop, en start Rankery opnieuw.</translation>
    </message>
</context>
<context>
    <name>modForms</name>
    <message>
        <source>%1 Results</source>
        <translation>Uitslag %1</translation>
    </message>
    <message>
        <source> – right answer %1</source>
        <translation> – juiste antwoord %1</translation>
    </message>
</context>
<context>
    <name>rankery::ui::BoardLookPart</name>
    <message>
        <source>not a number: keeps %1</source>
        <translation>geen getal: blijft %1</translation>
    </message>
    <message>
        <source>larger = narrower number cells</source>
        <translation>groter = smallere getalcellen</translation>
    </message>
    <message>
        <source>use %1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>twips = %1 px</source>
        <translation>twips = %1 px</translation>
    </message>
    <message>
        <source>Primary Display Colour</source>
        <translation>Kleuren van de oneven regels</translation>
    </message>
    <message>
        <source>Secondary Display Colour</source>
        <translation>Kleuren van de even regels</translation>
    </message>
    <message>
        <source>Display Font</source>
        <translation>Lettertype van het scorebord</translation>
    </message>
    <message>
        <source>Font Name:</source>
        <translation>Lettertype:</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Grootte:</translation>
    </message>
    <message>
        <source>Fore Colour:</source>
        <translation>Tekstkleur:</translation>
    </message>
    <message>
        <source>Background Colour:</source>
        <translation>Achtergrond:</translation>
    </message>
    <message>
        <source>Screen Settings</source>
        <translation>Scherm</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Kleur:</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Linkermarge</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Rechtermarge</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Voettekst</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Marge links:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Rechts:</translation>
    </message>
    <message>
        <source>Footer:</source>
        <translation>Voettekst:</translation>
    </message>
    <message>
        <source>Cell Padding</source>
        <translation>Celmarge</translation>
    </message>
    <message>
        <source>Horizontal cell padding</source>
        <translation>Horizontale celmarge</translation>
    </message>
    <message>
        <source>Vertical cell padding</source>
        <translation>Verticale celmarge</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>Horizontaal:</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>Verticaal:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breedte:</translation>
    </message>
    <message>
        <source>%1 — shown as %2</source>
        <translation>%1 — getoond als %2</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Lettergrootte</translation>
    </message>
    <message>
        <source>Sizes are in twips, %1 to a pixel on this screen.</source>
        <translation>Maten in twips, %1 per pixel op dit scherm.</translation>
    </message>
    <message>
        <source>twips, %1 to a pixel on this screen</source>
        <translation>twips, %1 per pixel op dit scherm</translation>
    </message>
    <message>
        <source>points</source>
        <translation>punten</translation>
    </message>
    <message>
        <source>Colour Properties</source>
        <translation>Kleur kiezen</translation>
    </message>
</context>
<context>
    <name>rankery::ui::DatabasePart</name>
    <message>
        <source>Reset database and remove all data</source>
        <translation>Database leegmaken en alle gegevens verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete all data?

A safety copy of the database is made first, beside it. Past evenings kept with New Evening are in the folder Evenings, which a reset leaves as it is.</source>
        <translation>Weet u zeker dat u alle gegevens wilt verwijderen?

Eerst wordt naast de database een reservekopie gemaakt. Avonden die met Nieuwe avond zijn bewaard, staan in de map Evenings; die blijft ongewijzigd.</translation>
    </message>
    <message>
        <source>Reset Database</source>
        <translation>Database leegmaken</translation>
    </message>
    <message>
        <source>The database was not reset</source>
        <translation>De database is niet leeggemaakt</translation>
    </message>
    <message>
        <source>Database reset succesful, application will now exit</source>
        <translation>Database leeggemaakt, het programma sluit nu af</translation>
    </message>
    <message>
        <source>Database reset</source>
        <translation>Database leeggemaakt</translation>
    </message>
    <message>
        <source>Some scores hold half points. Without half points they are shown rounded to whole points; the stored scores do not change.

Turn half points off?</source>
        <translation>Sommige scores bevatten halve punten. Zonder halve punten worden ze afgerond op hele punten getoond; de opgeslagen scores veranderen niet.

Halve punten uitzetten?</translation>
    </message>
    <message>
        <source>Allow half points</source>
        <translation>Halve punten toestaan</translation>
    </message>
</context>
<context>
    <name>rankery::ui::LivePagePart</name>
    <message>
        <source>Live Page</source>
        <translation>Livepagina</translation>
    </message>
    <message>
        <source>Live page</source>
        <translation>Livepagina</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-code</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>This computer is on no network.</source>
        <translation>Deze computer zit op geen netwerk.</translation>
    </message>
    <message>
        <source>The port is a number from 1 to 65535.</source>
        <translation>De poort is een getal van 1 tot 65535.</translation>
    </message>
    <message>
        <source>Phones open:
</source>
        <translation>Telefoons openen:
</translation>
    </message>
    <message>
        <source>Once ticked and saved, phones open:
</source>
        <translation>Aangevinkt en opgeslagen openen telefoons:
</translation>
    </message>
    <message>
        <source>Markers...</source>
        <translation>Correctoren...</translation>
    </message>
    <message>
        <source>The helpers who enter scores from their phones</source>
        <translation>De helpers die scores op hun telefoon invoeren</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Correctoren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>rankery::ui::MarkersPart</name>
    <message>
        <source>Markers</source>
        <translation>Correctoren</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Show link</source>
        <translation>Link tonen</translation>
    </message>
    <message>
        <source>Marker&apos;s name</source>
        <translation>Naam van de corrector</translation>
    </message>
    <message>
        <source>Name, then Add</source>
        <translation>Naam, dan Toevoegen</translation>
    </message>
    <message>
        <source>Marker&apos;s link</source>
        <translation>Link van de corrector</translation>
    </message>
    <message>
        <source>Marker&apos;s QR code</source>
        <translation>QR-code van de corrector</translation>
    </message>
    <message>
        <source>Remove %1? %1&apos;s link stops working at once.</source>
        <translation>%1 verwijderen? De link van %1 werkt meteen niet meer.</translation>
    </message>
    <message>
        <source>%1&apos;s link (any older one has stopped working):
%2</source>
        <translation>Link van %1 (elke oudere werkt niet meer):
%2</translation>
    </message>
</context>
<context>
    <name>rankery::ui::PreviewPart</name>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>: the preview shows the last good values.</source>
        <translation>: het voorbeeld toont de laatste goede waarden.</translation>
    </message>
    <message>
        <source>Rankery Results</source>
        <translation>Uitslag Rankery</translation>
    </message>
    <message>
        <source>Drawn as the board draws it, on a screen of %1 x %2 pixels.</source>
        <translation>Getekend zoals het scorebord het tekent, op een scherm van %1 x %2 pixels.</translation>
    </message>
    <message>
        <source>In greyscale these colours look like the green of %1: on a black-and-white screen or print those places cannot be told apart by colour.</source>
        <translation>In grijstinten lijken deze kleuren op het groen van %1: op een zwart-witscherm of -afdruk zijn die plaatsen niet aan de kleur te onderscheiden.</translation>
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
        <translation>Halve punten toestaan</translation>
    </message>
    <message>
        <source>Share a place, next place follows (1, 1, 2)</source>
        <translation>Plaats delen, volgende plaats volgt (1, 1, 2)</translation>
    </message>
    <message>
        <source>Share a place, places skipped (1, 1, 3)</source>
        <translation>Plaats delen, plaatsen overgeslagen (1, 1, 3)</translation>
    </message>
    <message>
        <source>Lines kept off the board and the live page; the list and the printed report show everyone</source>
        <translation>Regels die het scorebord en de livepagina weglaten; de lijst en de afdruk tonen iedereen</translation>
    </message>
    <message>
        <source>as set</source>
        <translation>zoals ingesteld</translation>
    </message>
    <message>
        <source>as large as fits</source>
        <translation>zo groot als past</translation>
    </message>
    <message>
        <source>in place</source>
        <translation>op hun plaats</translation>
    </message>
    <message>
        <source>spotlight</source>
        <translation>spotlight</translation>
    </message>
    <message>
        <source>Pages from the bottom</source>
        <translation>Pagina&apos;s van onderen</translation>
    </message>
    <message>
        <source>The board opens on the page with the last places, and Page Down moves up to places 1 to 3</source>
        <translation>Het scorebord opent op de pagina met de laatste plaatsen, en Page Down gaat omhoog naar de plaatsen 1 tot 3</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Equal totals:</source>
        <translation>Gelijke totalen:</translation>
    </message>
    <message>
        <source>Hide the last N places:</source>
        <translation>Laatste N plaatsen verbergen:</translation>
    </message>
    <message>
        <source>Text size:</source>
        <translation>Tekstgrootte:</translation>
    </message>
    <message>
        <source>Reveal:</source>
        <translation>Onthullen:</translation>
    </message>
    <message>
        <source>Hide the last N places</source>
        <translation>Laatste N plaatsen verbergen</translation>
    </message>
</context>
<context>
    <name>rankery::ui::frmAbout</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Your data is in
%1</source>
        <translation>Uw gegevens staan in
%1</translation>
    </message>
</context>
<context>
    <name>rankery::ui::frmEntry</name>
    <message>
        <source>Score:</source>
        <translation>Score:</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>[J] The team plays its Joker in this round</source>
        <translation>[J] Het team zet in deze ronde de joker in</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Tie-break: type the team&apos;s answer. The answer nearest to %1 wins.</source>
        <translation>Schiftingsvraag: typ het antwoord van het team. Het antwoord dat het dichtst bij %1 ligt, wint.</translation>
    </message>
    <message>
        <source>Tie-break: the highest score wins.</source>
        <translation>Schiftingsvraag: de hoogste score wint.</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Antwoord:</translation>
    </message>
    <message>
        <source>Rankery Error</source>
        <translation>Rankery – fout</translation>
    </message>
    <message>
        <source> Play it again here?</source>
        <translation> Hier nog eens inzetten?</translation>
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
        <translation>Rondes</translation>
    </message>
    <message>
        <source>[F2] Add, Edit &amp; Delete Rounds</source>
        <translation>[F2] Rondes toevoegen, wijzigen en verwijderen</translation>
    </message>
    <message>
        <source>Teams Setup</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>[F3] Enter, Edit &amp; Delete Teams</source>
        <translation>[F3] Teams invoeren, wijzigen en verwijderen</translation>
    </message>
    <message>
        <source>Enter Results</source>
        <translation>Uitslagen invoeren</translation>
    </message>
    <message>
        <source>[F6] Enter Results for a Round</source>
        <translation>[F6] Uitslagen van een ronde invoeren</translation>
    </message>
    <message>
        <source>Show All Rankings</source>
        <translation>Alle plaatsen tonen</translation>
    </message>
    <message>
        <source>View Round</source>
        <translation>Ronde bekijken</translation>
    </message>
    <message>
        <source>View results in a Window</source>
        <translation>Uitslagen in een venster bekijken</translation>
    </message>
    <message>
        <source>Show Round</source>
        <translation>Ronde tonen</translation>
    </message>
    <message>
        <source>[F7] Display Results for Selected Round</source>
        <translation>[F7] Uitslag van de gekozen ronde op het scorebord tonen</translation>
    </message>
    <message>
        <source>View Rankery</source>
        <translation>Totaal bekijken</translation>
    </message>
    <message>
        <source>View overall results in a Window</source>
        <translation>Totaaluitslag in een venster bekijken</translation>
    </message>
    <message>
        <source>Show Rankery</source>
        <translation>Totaal tonen</translation>
    </message>
    <message>
        <source>[F8] Display Overall Results</source>
        <translation>[F8] Totaaluitslag op het scorebord tonen</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Application Configuration</source>
        <translation>Instellingen van het programma</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Programma afsluiten</translation>
    </message>
    <message>
        <source>New Evening…</source>
        <translation>Nieuwe avond…</translation>
    </message>
    <message>
        <source>Keep this evening for the season and start the next</source>
        <translation>Deze avond bewaren voor het seizoen en de volgende beginnen</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Seizoen</translation>
    </message>
    <message>
        <source>[F9] The season&apos;s standings over every evening</source>
        <translation>[F9] De seizoensstand over alle avonden</translation>
    </message>
    <message>
        <source>Are you sure you wish to exit?</source>
        <translation>Weet u zeker dat u wilt afsluiten?</translation>
    </message>
    <message>
        <source>The board cannot be shown.

</source>
        <translation>Het scorebord kan niet worden getoond.

</translation>
    </message>
    <message>
        <source>Rankery Error</source>
        <translation>Rankery – fout</translation>
    </message>
    <message>
        <source>You need to select a round</source>
        <translation>Kies eerst een ronde</translation>
    </message>
    <message>
        <source>Rankery Invalid Entry</source>
        <translation>Rankery – ongeldige invoer</translation>
    </message>
</context>
<context>
    <name>rankery::ui::frmNewEvening</name>
    <message>
        <source>New Evening</source>
        <translation>Nieuwe avond</translation>
    </message>
    <message>
        <source>This evening (%1) is kept for the season in the folder Evenings, and a new evening starts with no results.</source>
        <translation>Deze avond (%1) wordt voor het seizoen bewaard in de map Evenings, en een nieuwe avond begint zonder uitslagen.</translation>
    </message>
    <message>
        <source>Keep the teams</source>
        <translation>Teams houden</translation>
    </message>
    <message>
        <source>Keep the rounds</source>
        <translation>Rondes houden</translation>
    </message>
    <message>
        <source>With their Max scores and the tie-break round</source>
        <translation>Met hun maximumscores en de schiftingsvraag</translation>
    </message>
    <message>
        <source>Start New Evening</source>
        <translation>Nieuwe avond beginnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>No new evening was started, and this evening is as it was.

</source>
        <translation>Er is geen nieuwe avond begonnen, en deze avond is ongewijzigd.

</translation>
    </message>
    <message>
        <source>Rankery Error</source>
        <translation>Rankery – fout</translation>
    </message>
    <message>
        <source>This evening is kept as %1 in the folder Evenings. The new evening has started.</source>
        <translation>Deze avond is bewaard als %1 in de map Evenings. De nieuwe avond is begonnen.</translation>
    </message>
</context>
<context>
    <name>rankery::ui::frmOptions</name>
    <message>
        <source>Debug Messages</source>
        <translation>Foutmeldingen</translation>
    </message>
    <message>
        <source>From the next start</source>
        <translation>Vanaf de volgende start</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Instellingen opslaan</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Venster sluiten</translation>
    </message>
    <message>
        <source>Display Application Information</source>
        <translation>Informatie over het programma</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Desktop&apos;s language</source>
        <translation>Taal van het bureaublad</translation>
    </message>
    <message>
        <source>Rankery speaks the language chosen when it starts again</source>
        <translation>Rankery spreekt de gekozen taal zodra het opnieuw start</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <source>Rankery Invalid Entry</source>
        <translation>Rankery – ongeldige invoer</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>De instellingen zijn niet opgeslagen: %1</translation>
    </message>
    <message>
        <source>Rankery Error</source>
        <translation>Rankery – fout</translation>
    </message>
</context>
<context>
    <name>rankery::ui::frmResultEntry</name>
    <message>
        <source>The result of %1 in %2 that Rankery.MDB holds cannot be read. Replace it with %3? A safety copy of the database is made first.</source>
        <translation>De uitslag van %1 in %2 in Rankery.MDB kan niet worden gelezen. Vervangen door %3? Eerst wordt een reservekopie van de database gemaakt.</translation>
    </message>
    <message>
        <source>Result Entry</source>
        <translation>Uitslagen invoeren</translation>
    </message>
    <message>
        <source>Round Name:</source>
        <translation>Naam van de ronde:</translation>
    </message>
    <message>
        <source>Team Name</source>
        <translation>Teamnaam</translation>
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
        <translation>Typ een score of druk op Enter om de score van het gekozen team in te voeren; Ctrl+Z maakt een invoer ongedaan; Ctrl+F of / zoekt een team</translation>
    </message>
    <message>
        <source>Total Teams:</source>
        <translation>Teams totaal:</translation>
    </message>
    <message>
        <source>Results Entered:</source>
        <translation>Ingevoerd:</translation>
    </message>
    <message>
        <source>Find team:</source>
        <translation>Team zoeken:</translation>
    </message>
    <message>
        <source>Type the start of a team&apos;s name; Enter or Escape goes back to the list</source>
        <translation>Typ het begin van een teamnaam; Enter of Escape gaat terug naar de lijst</translation>
    </message>
    <message>
        <source>The score was not saved</source>
        <translation>De score is niet opgeslagen</translation>
    </message>
    <message>
        <source>The entry was not taken back</source>
        <translation>De invoer is niet ongedaan gemaakt</translation>
    </message>
    <message>
        <source>The entry was not done again</source>
        <translation>De invoer is niet opnieuw uitgevoerd</translation>
    </message>
</context>
<context>
    <name>rankery::ui::frmRoundEntry</name>
    <message>
        <source>Are you sure you wish to remove this round?</source>
        <translation>Weet u zeker dat u deze ronde wilt verwijderen?</translation>
    </message>
    <message>
        <source>Round Entry</source>
        <translation>Rondes invoeren</translation>
    </message>
    <message>
        <source>Round </source>
        <translation>Ronde </translation>
    </message>
    <message>
        <source>Round Name</source>
        <translation>Naam van de ronde</translation>
    </message>
    <message>
        <source>Max Score</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Tie-break</source>
        <translation>Schiftingsvraag</translation>
    </message>
    <message>
        <source>Round Name:</source>
        <translation>Naam van de ronde:</translation>
    </message>
    <message>
        <source>Add a new round with this name</source>
        <translation>Een nieuwe ronde met deze naam toevoegen</translation>
    </message>
    <message>
        <source>Rename the selected round to this name</source>
        <translation>De gekozen ronde deze naam geven</translation>
    </message>
    <message>
        <source>Delete the selected round</source>
        <translation>De gekozen ronde verwijderen</translation>
    </message>
    <message>
        <source>Move the selected round up one place</source>
        <translation>De gekozen ronde één plaats omhoog</translation>
    </message>
    <message>
        <source>Move the selected round down one place</source>
        <translation>De gekozen ronde één plaats omlaag</translation>
    </message>
    <message>
        <source>Max score:</source>
        <translation>Maximumscore:</translation>
    </message>
    <message>
        <source>The most a team can score in this round, before its Joker doubles it; 0 or empty for no limit</source>
        <translation>Het meeste dat een team in deze ronde kan scoren, voordat de joker het verdubbelt; 0 of leeg voor geen grens</translation>
    </message>
    <message>
        <source>The selected round decides only between teams of equal total; its scores add to no total. For a closest-answer question, Max score is the right answer</source>
        <translation>De gekozen ronde beslist alleen tussen teams met een gelijk totaal; de scores tellen in geen totaal mee. Bij een schattingsvraag is de maximumscore het juiste antwoord</translation>
    </message>
    <message>
        <source>0: no limit</source>
        <translation>0: geen grens</translation>
    </message>
    <message>
        <source>Type a name for the round first</source>
        <translation>Typ eerst een naam voor de ronde</translation>
    </message>
    <message>
        <source>Max score must be a whole number, 0 for no limit</source>
        <translation>De maximumscore moet een heel getal zijn, 0 voor geen grens</translation>
    </message>
    <message>
        <source>Rankery Invalid Entry</source>
        <translation>Rankery – ongeldige invoer</translation>
    </message>
    <message>
        <source>New round</source>
        <translation>Nieuwe ronde</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Ronde %1</translation>
    </message>
    <message>
        <source>The tie-break round was not changed</source>
        <translation>De schiftingsvraag is niet gewijzigd</translation>
    </message>
    <message>
        <source>TB</source>
        <comment>tie-break</comment>
        <translation>SV</translation>
    </message>
</context>
<context>
    <name>rankery::ui::frmSeason</name>
    <message>
        <source>Season</source>
        <translation>Seizoen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Avond</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Winnaar</translation>
    </message>
    <message>
        <source>Total points</source>
        <translation>Punten opgeteld</translation>
    </message>
    <message>
        <source>League points by place</source>
        <translation>Competitiepunten per plaats</translation>
    </message>
    <message>
        <source>The points of places 1, 2, 3 ...; every later place gets 0. Teams that share a place share its points.</source>
        <translation>De punten van de plaatsen 1, 2, 3 ...; elke latere plaats krijgt 0. Teams die een plaats delen, delen de punten.</translation>
    </message>
    <message>
        <source>all</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Evenings</source>
        <translation>Avonden</translation>
    </message>
    <message>
        <source>Best place</source>
        <translation>Beste plaats</translation>
    </message>
    <message>
        <source>may be the same team as</source>
        <translation>is misschien hetzelfde team als</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Samenvoegen</translation>
    </message>
    <message>
        <source>The two names are one team; it keeps the first name</source>
        <translation>De twee namen zijn één team; het houdt de eerste naam</translation>
    </message>
    <message>
        <source>Keep Apart</source>
        <translation>Apart houden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Takes the last merge or keep-apart back</source>
        <translation>Maakt het laatste samenvoegen of apart houden ongedaan</translation>
    </message>
    <message>
        <source>Show All Rankings</source>
        <translation>Alle plaatsen tonen</translation>
    </message>
    <message>
        <source>Show on Board</source>
        <translation>Op het scorebord</translation>
    </message>
    <message>
        <source>[F8] The season&apos;s standings on the board</source>
        <translation>[F8] De seizoensstand op het scorebord</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV exporteren…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Season name:</source>
        <translation>Naam van het seizoen:</translation>
    </message>
    <message>
        <source>Evenings (untick one to leave it out)</source>
        <translation>Avonden (zonder vinkje telt een avond niet mee)</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Telling</translation>
    </message>
    <message>
        <source>League points:</source>
        <translation>Competitiepunten:</translation>
    </message>
    <message>
        <source>Best N evenings:</source>
        <translation>Beste N avonden:</translation>
    </message>
    <message>
        <source>May be the same team</source>
        <translation>Misschien hetzelfde team</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>tonight</source>
        <translation>vanavond</translation>
    </message>
    <message>
        <source>Unusable: the file %1</source>
        <translation>Onbruikbaar: het bestand %1</translation>
    </message>
    <message>
        <source>League points must be whole numbers from 0 up, separated by commas: 10, 8, 6, 5, 4, 3, 2, 1</source>
        <translation>Competitiepunten moeten hele getallen vanaf 0 zijn, gescheiden door komma&apos;s: 10, 8, 6, 5, 4, 3, 2, 1</translation>
    </message>
    <message>
        <source>The season&apos;s settings could not be saved in Rankery.INI: %1</source>
        <translation>De instellingen van het seizoen konden niet in Rankery.INI worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>The choice could not be kept in Season.db: %1</source>
        <translation>De keuze kon niet in Season.db worden bewaard: %1</translation>
    </message>
    <message>
        <source>The decision could not be kept in Season.db: %1</source>
        <translation>De beslissing kon niet in Season.db worden bewaard: %1</translation>
    </message>
    <message>
        <source>%1 and %2 are one team now.</source>
        <translation>%1 en %2 zijn nu één team.</translation>
    </message>
    <message>
        <source>%1 and %2 stay two teams.</source>
        <translation>%1 en %2 blijven twee teams.</translation>
    </message>
    <message>
        <source>Season.db could not be changed: %1</source>
        <translation>Season.db kon niet worden gewijzigd: %1</translation>
    </message>
    <message>
        <source>The last decision about two names was taken back.</source>
        <translation>De laatste beslissing over twee namen is ongedaan gemaakt.</translation>
    </message>
    <message>
        <source>There is no decision to take back.</source>
        <translation>Er is geen beslissing om ongedaan te maken.</translation>
    </message>
    <message>
        <source>The board cannot be shown.

</source>
        <translation>Het scorebord kan niet worden getoond.

</translation>
    </message>
    <message>
        <source>Place</source>
        <comment>6 characters at most</comment>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Team</source>
        <comment>41 characters at most</comment>
        <translation>Team</translation>
    </message>
    <message>
        <source>Points</source>
        <comment>9 characters at most</comment>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Evenings</source>
        <comment>9 characters at most</comment>
        <translation>Avonden</translation>
    </message>
    <message>
        <source>Best place</source>
        <comment>9 characters at most</comment>
        <translation>Beste pl.</translation>
    </message>
    <message>
        <source>There is no printer.</source>
        <translation>Er is geen printer.</translation>
    </message>
    <message>
        <source>The season&apos;s standings were sent to %1.</source>
        <translation>De seizoensstand is naar %1 gestuurd.</translation>
    </message>
    <message>
        <source>The season&apos;s standings could not be printed: %1</source>
        <translation>De seizoensstand kon niet worden afgedrukt: %1</translation>
    </message>
    <message>
        <source>Export Season</source>
        <translation>Seizoen exporteren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-bestanden (*.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>%1 teams written to %2</source>
        <translation>%1 teams geschreven naar %2</translation>
    </message>
    <message>
        <source>The season could not be exported to %1: %2</source>
        <translation>Het seizoen kon niet worden geëxporteerd naar %1: %2</translation>
    </message>
</context>
<context>
    <name>rankery::ui::frmTeamEntry</name>
    <message>
        <source>The table number was not stored</source>
        <translation>Het tafelnummer is niet opgeslagen</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tafel</translation>
    </message>
    <message>
        <source>The team&apos;s table number: double-click it, or press F2, to change it</source>
        <translation>Het tafelnummer van het team: dubbelklik erop of druk op F2 om het te wijzigen</translation>
    </message>
    <message>
        <source>A table number must be a whole number from 1 to 99999, or empty for no table</source>
        <translation>Een tafelnummer moet een geheel getal van 1 tot 99999 zijn, of leeg voor geen tafel</translation>
    </message>
    <message>
        <source>Rankery Invalid Entry</source>
        <translation>Rankery – ongeldige invoer</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove this team?</source>
        <translation>Weet u zeker dat u dit team wilt verwijderen?</translation>
    </message>
    <message>
        <source>Team Entry</source>
        <translation>Teams invoeren</translation>
    </message>
    <message>
        <source>Import Teams</source>
        <translation>Teams importeren</translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation>
... en nog %1</translation>
    </message>
    <message>
        <source>1 team</source>
        <translation>1 team</translation>
    </message>
    <message>
        <source>%1 teams</source>
        <translation>%1 teams</translation>
    </message>
    <message>
        <source>Team Name</source>
        <translation>Teamnaam</translation>
    </message>
    <message>
        <source>Team Name:</source>
        <translation>Teamnaam:</translation>
    </message>
    <message>
        <source>Add a new team with this name (Enter)</source>
        <translation>Een nieuw team met deze naam toevoegen (Enter)</translation>
    </message>
    <message>
        <source>Rename the selected team to this name</source>
        <translation>Het gekozen team deze naam geven</translation>
    </message>
    <message>
        <source>Delete the selected team</source>
        <translation>Het gekozen team verwijderen</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importeren…</translation>
    </message>
    <message>
        <source>Add the teams of a text or CSV file, one name a line (several names can also be pasted with Ctrl+V)</source>
        <translation>De teams uit een tekst- of CSV-bestand toevoegen, één naam per regel (meerdere namen kunnen ook met Ctrl+V worden geplakt)</translation>
    </message>
    <message>
        <source>Type a name for the team first</source>
        <translation>Typ eerst een naam voor het team</translation>
    </message>
    <message>
        <source>There is already a team %1. Add another?</source>
        <translation>Er is al een team %1. Nog een toevoegen?</translation>
    </message>
    <message>
        <source>Every name is a team already:

%1

No team was added.</source>
        <translation>Elke naam is al een team:

%1

Er is geen team toegevoegd.</translation>
    </message>
    <message>
        <source>These names are teams already and will be skipped:

%1

Add the other %2?</source>
        <translation>Deze namen zijn al teams en worden overgeslagen:

%1

De andere %2 toevoegen?</translation>
    </message>
    <message>
        <source>

Skipped, as they are teams already:

%1</source>
        <translation>

Overgeslagen, omdat ze al teams zijn:

%1</translation>
    </message>
    <message>
        <source>Team lists (*.txt *.csv);;All files (*)</source>
        <translation>Teamlijsten (*.txt *.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The teams could not be read from
%1

%2.</source>
        <translation>De teams konden niet worden gelezen uit
%1

%2.</translation>
    </message>
    <message>
        <source>Rankery Error</source>
        <translation>Rankery – fout</translation>
    </message>
</context>
<context>
    <name>rankery::ui::frmViewResults</name>
    <message>
        <source>Rankery Error</source>
        <translation>Rankery – fout</translation>
    </message>
    <message>
        <source>Print Results To:</source>
        <translation>Uitslagen afdrukken op:</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporteren…</translation>
    </message>
    <message>
        <source>Print Scoresheet</source>
        <translation>Scoreformulier afdrukken</translation>
    </message>
    <message>
        <source>View Results</source>
        <translation>Uitslagen bekijken</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Team Name</source>
        <translation>Teamnaam</translation>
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
        <translation>De uitslagen van de hele quiz naar een CSV-bestand schrijven</translation>
    </message>
    <message>
        <source>Print every team&apos;s score in every round, with totals and places</source>
        <translation>De score van elk team in elke ronde afdrukken, met totalen en plaatsen</translation>
    </message>
    <message>
        <source>There is no printer named %1</source>
        <translation>Er is geen printer met de naam %1</translation>
    </message>
    <message>
        <source>%1 could not be made the default printer, so nothing was printed.</source>
        <translation>%1 kon niet de standaardprinter worden, dus er is niets afgedrukt.</translation>
    </message>
    <message>
        <source>There is no printer to print on.</source>
        <translation>Er is geen printer om op af te drukken.</translation>
    </message>
    <message>
        <source>Sent to %1</source>
        <translation>Naar %1 gestuurd</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>de printer</translation>
    </message>
    <message>
        <source>The results could not be printed on %1: %2.</source>
        <translation>De uitslagen konden niet worden afgedrukt op %1: %2.</translation>
    </message>
    <message>
        <source>The scoresheet could not be printed: %1</source>
        <translation>Het scoreformulier kon niet worden afgedrukt: %1</translation>
    </message>
    <message>
        <source>the results could not be read.</source>
        <translation>de uitslagen konden niet worden gelezen.</translation>
    </message>
    <message>
        <source>The scoresheet could not be printed on %1: %2.</source>
        <translation>Het scoreformulier kon niet worden afgedrukt op %1: %2.</translation>
    </message>
    <message>
        <source>Rankery Results %1.csv</source>
        <translation>Rankery-uitslag %1.csv</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Uitslagen exporteren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-bestanden (*.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The results could not be exported to
%1

%2.</source>
        <translation>De uitslagen konden niet worden geëxporteerd naar
%1

%2.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 naar %2</translation>
    </message>
</context>
</TS>
