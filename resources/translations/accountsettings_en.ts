<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="AntiSpamFilter">
        <source>Anti-spam filter</source>
        <translation>Anti-spam filter</translation>
    </message>
    <message id="AntiSpamButton">
        <source>Set filter</source>
        <translation>Set filter</translation>
    </message>
    <message id="Filter">
        <source>Receive</source>
        <translation>Receive</translation>
    </message>
    <message id="AntiSpamInsertValidUsernameOrPhoneNumber">
        <source>Type the sender's user name or a valid phone number.</source>
        <translation>Type the sender's user name or a valid phone number.</translation>
    </message>
    <message id="AntiSpamFilterSet">
        <source>The filter has been set.</source>
        <translation>The filter has been set.</translation>
    </message>
    <message id="TransferCredit">
        <source>Transfer credit</source>
        <translation>Transfer credit</translation>
    </message>
    <message id="CreditIntroduction">
        <source>You can move part of your credit to another Mirvo user: type the amount and the user's name or phone number.</source>
        <translation>You can move part of your credit to another Mirvo user: type the amount and the user's name or phone number.</translation>
    </message>
    <message id="MoveCredit">
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message id="ActualCredit">
        <source>Current credit</source>
        <translation>Current credit</translation>
    </message>
    <message id="Amount">
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message id="InsertValidAmount">
        <source>Type a valid amount, such as 10 or 2,50.</source>
        <translation>Type a valid amount, such as 10 or 2,50.</translation>
    </message>
    <message id="InsertValidUsernameOrPhoneNumber">
        <source>Type the receiver's user name or a valid phone number.</source>
        <translation>Type the receiver's user name or a valid phone number.</translation>
    </message>
    <message id="CreditMoved">
        <source>Credit transferred. Your credit is now %1 euro.</source>
        <translation>Credit transferred. Your credit is now %1 euro.</translation>
    </message>
    <message id="Credit">
        <source>Credit</source>
        <translation>Credit</translation>
    </message>
    <message id="ConnectionTestText">
        <source>Checks that the Mirvo service can be reached.</source>
        <translation>Checks that the Mirvo service can be reached.</translation>
    </message>
    <message id="StartTest">
        <source>Start test</source>
        <translation>Start test</translation>
    </message>
    <message id="ConnectionTestSuccess">
        <source>The Mirvo service can be reached.</source>
        <translation>The Mirvo service can be reached.</translation>
    </message>
    <message id="ConnectionTestFailed">
        <source>The Mirvo service cannot be reached. Check your connection.</source>
        <translation>The Mirvo service cannot be reached. Check your connection.</translation>
    </message>
    <message id="UpdateServicesText">
        <source>Downloads the list of services and their prices from Mirvo.</source>
        <translation>Downloads the list of services and their prices from Mirvo.</translation>
    </message>
    <message id="StartUpdate">
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message id="UpdateServices">
        <source>Update services</source>
        <translation>Update services</translation>
    </message>
    <message id="UpdateSuccess">
        <source>The services have been updated.</source>
        <translation>The services have been updated.</translation>
    </message>
    <message id="Settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="ServicesSettings">
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message id="Social Networks">
        <source>Social networks</source>
        <translation>Social networks</translation>
    </message>
    <message id="Credentials">
        <source>Credentials</source>
        <translation>Credentials</translation>
    </message>
    <message id="Mirvo">
        <source>Mirvo</source>
        <translation>Mirvo</translation>
    </message>
    <message id="AddNew">
        <source>Add new</source>
        <translation>Add new</translation>
    </message>
    <message id="ReceiveSMSMirvo">
        <source>Received messages</source>
        <translation>Received messages</translation>
    </message>
    <message id="ReceiveSMSNow">
        <source>Receive now</source>
        <translation>Receive now</translation>
    </message>
    <message id="StartupDownload">
        <source>Receive at start</source>
        <translation>Receive at start</translation>
    </message>
    <message id="MirvoCredit">
        <source>Mirvo credit</source>
        <translation>Mirvo credit</translation>
    </message>
    <message id="BuyCredit">
        <source>Buy credit</source>
        <translation>Buy credit</translation>
    </message>
    <message id="PushNotifications">
        <source>Push</source>
        <translation>Push</translation>
    </message>
    <message id="Buzz">
        <source>Ring</source>
        <translation>Ring</translation>
    </message>
    <message id="Updates">
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message id="MirvoInfo">
        <source>About Mirvo</source>
        <translation>About Mirvo</translation>
    </message>
    <message id="Version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="PendingRequest">
        <source>Asking...</source>
        <translation>Asking...</translation>
    </message>
    <message id="BuyCreditURL">
        <source>/buy-credit.html</source>
        <translation>/buy-credit.html</translation>
    </message>
    <message id="MirvoInfoText">
        <source>Mirvo sends your text messages at low cost.

Prices per message:
%1</source>
        <translation>Mirvo sends your text messages at low cost.

Prices per message:
%1</translation>
    </message>
    <message id="MirvoInfoPrice">
        <source>%1: %2 cents</source>
        <translation>%1: %2 cents</translation>
    </message>
</context>
</TS>
