<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="MirvoCredentials">
        <source>Mirvo login</source>
        <translation>Credenziali</translation>
    </message>
    <message id="Login">
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message id="Username">
        <source>Username</source>
        <translation>Utente</translation>
    </message>
    <message id="Password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="InsertUsername">
        <source>Please enter your user name.</source>
        <translation>Inserisci il tuo nome utente.</translation>
    </message>
    <message id="InsertPassword">
        <source>Please enter your password.</source>
        <translation>Inserisci la tua password.</translation>
    </message>
    <message id="LoginSuccess">
        <source>You are logged in: your new login has been saved.</source>
        <translation>Accesso riuscito: le nuove credenziali sono state salvate.</translation>
    </message>
    <message id="LoginFailed">
        <source>Login failed: check your user name and password.</source>
        <translation>Accesso non riuscito: controlla nome utente e password.</translation>
    </message>
</context>
</TS>
