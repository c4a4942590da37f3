<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Velmo</name>
    <message id="Own/title">
        <source>Own/title</source>
        <translation>Le tue domande</translation>
    </message>
    <message id="Own/back">
        <source>Own/back</source>
        <translation>Chiudi le tue domande</translation>
    </message>
    <message id="Own/add">
        <source>Own/add</source>
        <translation>Aggiungi una domanda</translation>
    </message>
    <message id="Own/empty">
        <source>Own/empty</source>
        <translation>Ancora nessuna domanda. Scrivi la prima!</translation>
    </message>
    <message id="Own/load failed">
        <source>Own/load failed</source>
        <translation>Non è stato possibile caricare le tue domande. Controlla la connessione e riapri questa pagina.</translation>
    </message>
    <message id="Own/new title">
        <source>Own/new title</source>
        <translation>Nuova domanda</translation>
    </message>
    <message id="Own/field">
        <source>Own/field</source>
        <translation>La tua domanda</translation>
    </message>
    <message id="Own/field hint">
        <source>Own/field hint</source>
        <translation>Scrivi un obbligo o una verità…</translation>
    </message>
    <message id="Own/insert player">
        <source>Own/insert player</source>
        <translation>Inserisci un giocatore</translation>
    </message>
    <message id="Own/choose type">
        <source>Own/choose type</source>
        <translation>Obbligo o verità?</translation>
    </message>
    <message id="Own/missing type">
        <source>Own/missing type</source>
        <translation>Scegli prima obbligo o verità.</translation>
    </message>
    <message id="Own/save failed">
        <source>Own/save failed</source>
        <translation>Non è stato possibile salvare la domanda. Controlla la connessione e riprova.</translation>
    </message>
    <message id="Own/save">
        <source>Own/save</source>
        <translation>Salva</translation>
    </message>
    <message id="Own/discard">
        <source>Own/discard</source>
        <translation>Scarta</translation>
    </message>
    <message id="Own/type of">
        <source>Own/type of</source>
        <translation>Tipo di «%1»: %2</translation>
    </message>
    <message id="Own/in game">
        <source>Own/in game</source>
        <translation>Gioca «%1» nella partita</translation>
    </message>
    <message id="Own/on">
        <source>Own/on</source>
        <translation>Attiva</translation>
    </message>
    <message id="Own/off">
        <source>Own/off</source>
        <translation>Disattiva</translation>
    </message>
    <message id="Own/delete">
        <source>Own/delete</source>
        <translation>Elimina «%1»</translation>
    </message>
    <message id="Own/our questions">
        <source>Own/our questions</source>
        <translation>Le nostre domande</translation>
    </message>
    <message id="Own/turn player">
        <source>Own/turn player</source>
        <translation>il giocatore di turno</translation>
    </message>
    <message id="Own/other player">
        <source>Own/other player</source>
        <translation>un altro giocatore</translation>
    </message>
    <message id="Own/preview">
        <source>Own/preview</source>
        <translation>Nel gioco si leggerà così:</translation>
    </message>
    <message id="Own/leave add">
        <source>Own/leave add</source>
        <translation>Torna alle tue domande</translation>
    </message>
    <message id="Own/offline">
        <source>Own/offline</source>
        <translation>Offline: questa è la lista salvata su questo dispositivo. Per modificarla serve una connessione.</translation>
    </message>
</context>
</TS>
