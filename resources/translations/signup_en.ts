<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="Cellulare">
        <source>Mobile</source>
        <translation>Mobile</translation>
    </message>
    <message id="InsertYourUsername">
        <source>Choose a user name</source>
        <translation>Choose a user name</translation>
    </message>
    <message id="InsertYourPhoneNumber">
        <source>Enter your number</source>
        <translation>Enter your number</translation>
    </message>
    <message id="InsertYourEmail">
        <source>Your e-mail address</source>
        <translation>Your e-mail address</translation>
    </message>
    <message id="ContractAgree">
        <source>Accept the terms</source>
        <translation>Accept the terms</translation>
    </message>
    <message id="ContractRead">
        <source>Read the terms</source>
        <translation>Read the terms</translation>
    </message>
    <message id="PrivacyAgree">
        <source>Accept privacy</source>
        <translation>Accept privacy</translation>
    </message>
    <message id="PrivacyRead">
        <source>Read the privacy</source>
        <translation>Read the privacy</translation>
    </message>
</context>
</TS>
