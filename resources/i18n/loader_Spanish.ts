<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Velmo</name>
    <message id="Loader/loading">
        <source>Loader/loading</source>
        <translation>Enseguida empezamos…</translation>
    </message>
    <message id="Loader/progress">
        <source>Loader/progress</source>
        <translation>Cargando</translation>
    </message>
    <message id="Loader/tagline">
        <source>Loader/tagline</source>
        <translation>El juego de fiesta para todo tu grupo</translation>
    </message>
    <message id="Loader/error title">
        <source>Loader/error title</source>
        <translation>Sin conexión</translation>
    </message>
    <message id="Loader/error text">
        <source>Loader/error text</source>
        <translation>Velmo necesita conectarse a internet al menos una vez para descargar sus retos. Revisa tu conexión y vuelve a intentarlo.</translation>
    </message>
    <message id="Loader/retry">
        <source>Loader/retry</source>
        <translation>Reintentar</translation>
    </message>
</context>
</TS>
