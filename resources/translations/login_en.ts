<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="MirvoCredentials">
        <source>Mirvo login</source>
        <translation>Mirvo login</translation>
    </message>
    <message id="Login">
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message id="Username">
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message id="Password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="InsertUsername">
        <source>Please enter your user name.</source>
        <translation>Please enter your user name.</translation>
    </message>
    <message id="InsertPassword">
        <source>Please enter your password.</source>
        <translation>Please enter your password.</translation>
    </message>
    <message id="LoginSuccess">
        <source>You are logged in: your new login has been saved.</source>
        <translation>You are logged in: your new login has been saved.</translation>
    </message>
    <message id="LoginFailed">
        <source>Login failed: check your user name and password.</source>
        <translation>Login failed: check your user name and password.</translation>
    </message>
</context>
</TS>
