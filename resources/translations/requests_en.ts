<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="DisabledPushAlert">
        <source>Notifications for Mirvo are switched off, so you will not hear of new messages. Switch them on in the system settings.</source>
        <translation>Notifications for Mirvo are switched off, so you will not hear of new messages. Switch them on in the system settings.</translation>
    </message>
</context>
</TS>
