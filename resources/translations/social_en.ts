<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="SocialStatusUpdateSuccess">
        <source>Your status has been posted.</source>
        <translation>Your status has been posted.</translation>
    </message>
    <message id="UserMustConfigureSocialServices">
        <source>Switch on at least one social network to post your status.</source>
        <translation>Switch on at least one social network to post your status.</translation>
    </message>
</context>
</TS>
