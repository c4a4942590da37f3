<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Velmo</name>
    <message id="LevelSelection/party">
        <source>LevelSelection/party</source>
        <translation>De juerga</translation>
    </message>
    <message id="LevelSelection/friends">
        <source>LevelSelection/friends</source>
        <translation>En confianza</translation>
    </message>
    <message id="Level/title">
        <source>Level/title</source>
        <translation>Categorías</translation>
    </message>
    <message id="Level/subtitle">
        <source>Level/subtitle</source>
        <translation>Toca una categoría para activarla o desactivarla.</translation>
    </message>
    <message id="Level/back">
        <source>Level/back</source>
        <translation>Volver</translation>
    </message>
    <message id="Level/own question">
        <source>Level/own question</source>
        <translation>Escribe tus preguntas y retos</translation>
    </message>
    <message id="Level/play">
        <source>Level/play</source>
        <translation>Jugar</translation>
    </message>
    <message id="Level/pick one">
        <source>Level/pick one</source>
        <translation>Elige al menos una categoría</translation>
    </message>
    <message id="Level/select all">
        <source>Level/select all</source>
        <translation>Elegir todas</translation>
    </message>
    <message id="Level/select all group">
        <source>Level/select all group</source>
        <translation>Elegir todas: %1</translation>
    </message>
    <message id="Level/tile selected">
        <source>Level/tile selected</source>
        <translation>Categoría %1, elegida</translation>
    </message>
    <message id="Level/tile not selected">
        <source>Level/tile not selected</source>
        <translation>Categoría %1, no elegida</translation>
    </message>
    <message id="Level/couple warning title">
        <source>Level/couple warning title</source>
        <translation>Solo para parejas</translation>
    </message>
    <message id="Level/couple warning text">
        <source>Level/couple warning text</source>
        <translation>Esta categoría está llena de romance y picardía, pensada para parejas que juegan juntas. Añádela solo si a todos en la mesa les parece bien.</translation>
    </message>
    <message id="Level/outdoor warning title">
        <source>Level/outdoor warning title</source>
        <translation>Es hora de salir</translation>
    </message>
    <message id="Level/outdoor warning text">
        <source>Level/outdoor warning text</source>
        <translation>Estos retos están pensados para el parque, la calle, la playa o el jardín. Añade esta categoría cuando se pueda jugar al aire libre, y que todos se cuiden entre sí.</translation>
    </message>
    <message id="Level/warning accept">
        <source>Level/warning accept</source>
        <translation>Añadirla</translation>
    </message>
    <message id="Level/warning decline">
        <source>Level/warning decline</source>
        <translation>Ahora no</translation>
    </message>
    <message id="Level/close warning">
        <source>Level/close warning</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
