<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Velmo</name>
    <message id="Prompt/warning title">
        <source>Prompt/warning title</source>
        <translation>Chacun joue librement</translation>
    </message>
    <message id="Prompt/warning text">
        <source>Prompt/warning text</source>
        <translation>Tout joueur peut passer un défi à tout moment, sans avoir à se justifier. Le jeu doit rester amusant pour tout le groupe.</translation>
    </message>
    <message id="Prompt/warning permission">
        <source>Prompt/warning permission</source>
        <translation>Après OK, ton appareil peut te demander si Velmo a le droit de t'envoyer des notifications.</translation>
    </message>
    <message id="Prompt/warning ok">
        <source>Prompt/warning ok</source>
        <translation>OK, on joue</translation>
    </message>
    <message id="Prompt/tip title">
        <source>Prompt/tip title</source>
        <translation>Astuce</translation>
    </message>
    <message id="Prompt/tip text">
        <source>Prompt/tip text</source>
        <translation>Touche une tuile du bandeau des catégories pour changer la catégorie de ce tour.</translation>
    </message>
    <message id="Prompt/tip ok">
        <source>Prompt/tip ok</source>
        <translation>Compris</translation>
    </message>
</context>
</TS>
