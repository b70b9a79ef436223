<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="Back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="Done">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="Edit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="Save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="Delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="KeyboardReturn">
        <source>return</source>
        <translation>return</translation>
    </message>
    <message id="SwitchOn">
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message id="SwitchOff">
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message id="HouseAdInvite">
        <source>Invite your friends to Mirvo and get free messages!</source>
        <translation>Invite your friends to Mirvo and get free messages!</translation>
    </message>
    <message id="HouseAdCredit">
        <source>Top up your Mirvo credit from the settings.</source>
        <translation>Top up your Mirvo credit from the settings.</translation>
    </message>
    <message id="HouseAdSocial">
        <source>Post your status to your social networks with Mirvo.</source>
        <translation>Post your status to your social networks with Mirvo.</translation>
    </message>
    <message id="Copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="ChoosePicture">
        <source>Choose a picture</source>
        <translation>Choose a picture</translation>
    </message>
</context>
</TS>
