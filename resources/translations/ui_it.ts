<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="Back">
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="Done">
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message id="Edit">
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message id="Save">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="Delete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="KeyboardReturn">
        <source>return</source>
        <translation>invio</translation>
    </message>
    <message id="SwitchOn">
        <source>ON</source>
        <translation>SÌ</translation>
    </message>
    <message id="SwitchOff">
        <source>OFF</source>
        <translation>NO</translation>
    </message>
    <message id="HouseAdInvite">
        <source>Invite your friends to Mirvo and get free messages!</source>
        <translation>Invita i tuoi amici su Mirvo e ricevi messaggi gratis!</translation>
    </message>
    <message id="HouseAdCredit">
        <source>Top up your Mirvo credit from the settings.</source>
        <translation>Ricarica il credito Mirvo dalle impostazioni.</translation>
    </message>
    <message id="HouseAdSocial">
        <source>Post your status to your social networks with Mirvo.</source>
        <translation>Pubblica il tuo stato sui social network con Mirvo.</translation>
    </message>
    <message id="Copy">
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message id="ChoosePicture">
        <source>Choose a picture</source>
        <translation>Scegli un'immagine</translation>
    </message>
</context>
</TS>
