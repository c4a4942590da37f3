<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Velmo</name>
    <message id="Own/title">
        <source>Own/title</source>
        <translation>Tus preguntas y retos</translation>
    </message>
    <message id="Own/back">
        <source>Own/back</source>
        <translation>Cerrar tus preguntas y retos</translation>
    </message>
    <message id="Own/add">
        <source>Own/add</source>
        <translation>Añadir una pregunta o un reto</translation>
    </message>
    <message id="Own/empty">
        <source>Own/empty</source>
        <translation>Todavía no hay preguntas ni retos. ¡Escribe el primero!</translation>
    </message>
    <message id="Own/load failed">
        <source>Own/load failed</source>
        <translation>No se han podido cargar tus preguntas y retos. Revisa la conexión y vuelve a abrir esta página.</translation>
    </message>
    <message id="Own/new title">
        <source>Own/new title</source>
        <translation>Nueva pregunta o reto</translation>
    </message>
    <message id="Own/field">
        <source>Own/field</source>
        <translation>Tu pregunta o reto</translation>
    </message>
    <message id="Own/field hint">
        <source>Own/field hint</source>
        <translation>Escribe una verdad o un reto…</translation>
    </message>
    <message id="Own/insert player">
        <source>Own/insert player</source>
        <translation>Insertar un jugador</translation>
    </message>
    <message id="Own/choose type">
        <source>Own/choose type</source>
        <translation>¿Verdad o reto?</translation>
    </message>
    <message id="Own/missing type">
        <source>Own/missing type</source>
        <translation>Elige primero verdad o reto.</translation>
    </message>
    <message id="Own/save failed">
        <source>Own/save failed</source>
        <translation>No se ha podido guardar tu pregunta o reto. Revisa la conexión y vuelve a intentarlo.</translation>
    </message>
    <message id="Own/save">
        <source>Own/save</source>
        <translation>Guardar</translation>
    </message>
    <message id="Own/discard">
        <source>Own/discard</source>
        <translation>Descartar</translation>
    </message>
    <message id="Own/type of">
        <source>Own/type of</source>
        <translation>Tipo de «%1»: %2</translation>
    </message>
    <message id="Own/in game">
        <source>Own/in game</source>
        <translation>Jugar «%1» en la partida</translation>
    </message>
    <message id="Own/on">
        <source>Own/on</source>
        <translation>Activa</translation>
    </message>
    <message id="Own/off">
        <source>Own/off</source>
        <translation>Inactiva</translation>
    </message>
    <message id="Own/delete">
        <source>Own/delete</source>
        <translation>Eliminar «%1»</translation>
    </message>
    <message id="Own/our questions">
        <source>Own/our questions</source>
        <translation>Tus preguntas y retos</translation>
    </message>
    <message id="Own/turn player">
        <source>Own/turn player</source>
        <translation>el jugador al que le toca</translation>
    </message>
    <message id="Own/other player">
        <source>Own/other player</source>
        <translation>otro jugador</translation>
    </message>
    <message id="Own/preview">
        <source>Own/preview</source>
        <translation>En el juego se leerá así:</translation>
    </message>
    <message id="Own/leave add">
        <source>Own/leave add</source>
        <translation>Volver a tus preguntas</translation>
    </message>
    <message id="Own/offline">
        <source>Own/offline</source>
        <translation>Sin conexión: esta es la lista guardada en este dispositivo. Para cambiarla hace falta conexión.</translation>
    </message>
</context>
</TS>
