<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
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
    <name>PrivateProfile</name>
    <message>
        <source>%1 cannot be written: the file is read-only</source>
        <translation>%1 kan niet worden geschreven: het bestand is alleen-lezen</translation>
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
        <source>The board&apos;s font size (FontSize) must be from 6 to 200, not %1</source>
        <translation>De lettergrootte van het scorebord (FontSize) moet van 6 tot 200 zijn, niet %1</translation>
    </message>
    <message>
        <source>The board&apos;s cell width divisor (LabelWidth) must be at least 1, not %1</source>
        <translation>De deler van de celbreedte van het scorebord (LabelWidth) moet minstens 1 zijn, niet %1</translation>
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
</TS>
