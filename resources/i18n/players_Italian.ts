<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Velmo</name>
    <message id="Player/title">
        <source>Player/title</source>
        <translation>Chi gioca?</translation>
    </message>
    <message id="Player/subtitle">
        <source>Player/subtitle</source>
        <translation>Aggiungi tutto il gruppo, poi premi Gioca.</translation>
    </message>
    <message id="Player/empty">
        <source>Player/empty</source>
        <translation>Ancora nessun giocatore. Tocca “Aggiungi giocatore” per iniziare.</translation>
    </message>
    <message id="Player/add">
        <source>Player/add</source>
        <translation>Aggiungi giocatore</translation>
    </message>
    <message id="Player/play">
        <source>Player/play</source>
        <translation>Gioca</translation>
    </message>
    <message id="Player/own questions">
        <source>Player/own questions</source>
        <translation>Le mie domande</translation>
    </message>
    <message id="Player/language">
        <source>Player/language</source>
        <translation>Lingua</translation>
    </message>
    <message id="Player/contact">
        <source>Player/contact</source>
        <translation>Contattaci</translation>
    </message>
    <message id="Player/rate">
        <source>Player/rate</source>
        <translation>Valuta l’app</translation>
    </message>
    <message id="Player/new player">
        <source>Player/new player</source>
        <translation>nuovo giocatore</translation>
    </message>
    <message id="Player/name field">
        <source>Player/name field</source>
        <translation>Nome del nuovo giocatore</translation>
    </message>
    <message id="Player/name placeholder">
        <source>Player/name placeholder</source>
        <translation>Scrivi un nome</translation>
    </message>
    <message id="Player/avatar of">
        <source>Player/avatar of</source>
        <translation>Avatar di %1</translation>
    </message>
    <message id="Player/gender of">
        <source>Player/gender of</source>
        <translation>Genere di %1: %2</translation>
    </message>
    <message id="Player/woman">
        <source>Player/woman</source>
        <translation>donna</translation>
    </message>
    <message id="Player/man">
        <source>Player/man</source>
        <translation>uomo</translation>
    </message>
    <message id="Player/no gender">
        <source>Player/no gender</source>
        <translation>non scelto</translation>
    </message>
    <message id="Player/delete">
        <source>Player/delete</source>
        <translation>Elimina %1</translation>
    </message>
    <message id="Player/warning title">
        <source>Player/warning title</source>
        <translation>Un momento!</translation>
    </message>
    <message id="Player/warning ok">
        <source>Player/warning ok</source>
        <translation>Ho capito</translation>
    </message>
    <message id="Player/not enough player" numerus="yes">
        <source>Player/not enough player</source>
        <translation>
            <numerusform>Servono almeno due giocatori per iniziare. Aggiungi ancora un giocatore.</numerusform>
            <numerusform>Servono almeno due giocatori per iniziare. Aggiungi ancora %n giocatori.</numerusform>
        </translation>
    </message>
    <message id="Player/gender warning">
        <source>Player/gender warning</source>
        <translation>Alcuni giocatori non hanno ancora un genere. Tocca il simbolo accanto a un nome per sceglierlo: le sfide pensate per una donna o un uomo saltano i giocatori senza genere. Premi di nuovo Gioca per iniziare comunque.</translation>
    </message>
    <message id="Avatar/title">
        <source>Avatar/title</source>
        <translation>Scegli un avatar</translation>
    </message>
    <message id="Avatar/close">
        <source>Avatar/close</source>
        <translation>Chiudi la scelta dell’avatar</translation>
    </message>
    <message id="Avatar/submit">
        <source>Avatar/submit</source>
        <translation>Scegli</translation>
    </message>
    <message id="Avatar/cell">
        <source>Avatar/cell</source>
        <translation>Avatar %1</translation>
    </message>
    <message id="Avatar/cell selected">
        <source>Avatar/cell selected</source>
        <translation>Avatar %1, selezionato</translation>
    </message>
    <message id="Language/title">
        <source>Language/title</source>
        <translation>Lingua</translation>
    </message>
    <message id="Language/close">
        <source>Language/close</source>
        <translation>Chiudi la scelta della lingua</translation>
    </message>
    <message id="Language/current">
        <source>Language/current</source>
        <translation>lingua attuale</translation>
    </message>
    <message id="Language/confirm question">
        <source>Language/confirm question</source>
        <translation>Cambiare la lingua in %1? Velmo si chiuderà: riaprilo per giocare nella nuova lingua.</translation>
    </message>
    <message id="Language/confirm">
        <source>Language/confirm</source>
        <translation>Cambia e chiudi</translation>
    </message>
    <message id="Language/keep">
        <source>Language/keep</source>
        <translation>Mantieni la lingua attuale</translation>
    </message>
    <message id="Player/offline">
        <source>Player/offline</source>
        <translation>Offline: sfide salvate</translation>
    </message>
    <message id="Player/name left" numerus="yes">
        <source>Player/name left</source>
        <translation>
            <numerusform>Ancora %n carattere</numerusform>
            <numerusform>Ancora %n caratteri</numerusform>
        </translation>
    </message>
    <message id="Player/name limit">
        <source>Player/name limit</source>
        <translation>Questo è il limite: un nome può avere al massimo %1 caratteri.</translation>
    </message>
    <message id="Player/partner of">
        <source>Player/partner of</source>
        <translation>Partner di %1: %2</translation>
    </message>
    <message id="Player/partner none">
        <source>Player/partner none</source>
        <translation>nessuno</translation>
    </message>
    <message id="Partner/title">
        <source>Partner/title</source>
        <translation>Con chi sta %1?</translation>
    </message>
    <message id="Partner/none">
        <source>Partner/none</source>
        <translation>Nessun partner</translation>
    </message>
    <message id="Partner/close">
        <source>Partner/close</source>
        <translation>Chiudi la scelta del partner</translation>
    </message>
    <message id="Partner/current">
        <source>Partner/current</source>
        <translation>partner attuale</translation>
    </message>
</context>
</TS>
