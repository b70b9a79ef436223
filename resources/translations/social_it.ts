<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="SocialStatusUpdateSuccess">
        <source>Your status has been posted.</source>
        <translation>Il tuo stato è stato pubblicato.</translation>
    </message>
    <message id="UserMustConfigureSocialServices">
        <source>Switch on at least one social network to post your status.</source>
        <translation>Attiva almeno un social network per pubblicare il tuo stato.</translation>
    </message>
</context>
</TS>
