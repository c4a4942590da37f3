<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Velmo</name>
    <message id="LevelSelection/party">
        <source>LevelSelection/party</source>
        <translation>Per ogni compagnia</translation>
    </message>
    <message id="LevelSelection/friends">
        <source>LevelSelection/friends</source>
        <translation>Tra amici</translation>
    </message>
    <message id="Level/title">
        <source>Level/title</source>
        <translation>Categorie</translation>
    </message>
    <message id="Level/subtitle">
        <source>Level/subtitle</source>
        <translation>Tocca una categoria per attivarla o disattivarla.</translation>
    </message>
    <message id="Level/back">
        <source>Level/back</source>
        <translation>Indietro</translation>
    </message>
    <message id="Level/own question">
        <source>Level/own question</source>
        <translation>Scrivi la tua domanda</translation>
    </message>
    <message id="Level/play">
        <source>Level/play</source>
        <translation>Gioca</translation>
    </message>
    <message id="Level/pick one">
        <source>Level/pick one</source>
        <translation>Scegli almeno una categoria</translation>
    </message>
    <message id="Level/select all">
        <source>Level/select all</source>
        <translation>Scegli tutte</translation>
    </message>
    <message id="Level/select all group">
        <source>Level/select all group</source>
        <translation>Scegli tutte: %1</translation>
    </message>
    <message id="Level/tile selected">
        <source>Level/tile selected</source>
        <translation>Categoria %1, scelta</translation>
    </message>
    <message id="Level/tile not selected">
        <source>Level/tile not selected</source>
        <translation>Categoria %1, non scelta</translation>
    </message>
    <message id="Level/couple warning title">
        <source>Level/couple warning title</source>
        <translation>Solo per coppie</translation>
    </message>
    <message id="Level/couple warning text">
        <source>Level/couple warning text</source>
        <translation>Questa categoria è piena di romanticismo e provocazioni, pensata per le coppie che giocano insieme. Aggiungila solo se tutti al tavolo sono d'accordo.</translation>
    </message>
    <message id="Level/outdoor warning title">
        <source>Level/outdoor warning title</source>
        <translation>Si va all'aperto</translation>
    </message>
    <message id="Level/outdoor warning text">
        <source>Level/outdoor warning text</source>
        <translation>Queste sfide sono fatte per il parco, la strada, la spiaggia o il giardino. Aggiungi questa categoria quando potete giocare fuori, e fate attenzione gli uni agli altri.</translation>
    </message>
    <message id="Level/warning accept">
        <source>Level/warning accept</source>
        <translation>Aggiungila</translation>
    </message>
    <message id="Level/warning decline">
        <source>Level/warning decline</source>
        <translation>Non ora</translation>
    </message>
    <message id="Level/close warning">
        <source>Level/close warning</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
