<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Velmo</name>
    <message id="Loader/loading">
        <source>Loader/loading</source>
        <translation>Loading the fun…</translation>
    </message>
    <message id="Loader/progress">
        <source>Loader/progress</source>
        <translation>Loading</translation>
    </message>
    <message id="Loader/tagline">
        <source>Loader/tagline</source>
        <translation>The party game for your whole crew</translation>
    </message>
    <message id="Loader/error title">
        <source>Loader/error title</source>
        <translation>No connection</translation>
    </message>
    <message id="Loader/error text">
        <source>Loader/error text</source>
        <translation>Velmo needs the internet once to fetch its challenges. Check your connection and try again.</translation>
    </message>
    <message id="Loader/retry">
        <source>Loader/retry</source>
        <translation>Try again</translation>
    </message>
</context>
</TS>
