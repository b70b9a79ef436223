<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="DisabledPushAlert">
        <source>Notifications for Mirvo are switched off, so you will not hear of new messages. Switch them on in the system settings.</source>
        <translation>Le notifiche di Mirvo sono disattivate, quindi non saprai dei nuovi messaggi. Attivale nelle impostazioni di sistema.</translation>
    </message>
</context>
</TS>
