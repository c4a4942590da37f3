<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Velmo</name>
    <message id="Loader/loading">
        <source>Loader/loading</source>
        <translation>Un attimo e si parte…</translation>
    </message>
    <message id="Loader/progress">
        <source>Loader/progress</source>
        <translation>Caricamento</translation>
    </message>
    <message id="Loader/tagline">
        <source>Loader/tagline</source>
        <translation>Il gioco di società per tutta la compagnia</translation>
    </message>
    <message id="Loader/error title">
        <source>Loader/error title</source>
        <translation>Nessuna connessione</translation>
    </message>
    <message id="Loader/error text">
        <source>Loader/error text</source>
        <translation>Velmo ha bisogno di internet la prima volta per scaricare le sfide. Controlla la connessione e riprova.</translation>
    </message>
    <message id="Loader/retry">
        <source>Loader/retry</source>
        <translation>Riprova</translation>
    </message>
</context>
</TS>
