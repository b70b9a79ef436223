<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="Name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="SMSType">
        <source>SMS type</source>
        <translation>SMS type</translation>
    </message>
    <message id="SenderPhoneNumber:">
        <source>Sender number:</source>
        <translation>Sender number:</translation>
    </message>
    <message id="New">
        <source>New</source>
        <translation>New</translation>
    </message>
    <message id="OperatorsWebSites">
        <source>Operators' web sites</source>
        <translation>Operators' web sites</translation>
    </message>
    <message id="SelectService">
        <source>Select service</source>
        <translation>Select service</translation>
    </message>
    <message id="NewServiceAccount">
        <source>New account</source>
        <translation>New account</translation>
    </message>
    <message id="EditServiceAccount">
        <source>Edit account</source>
        <translation>Edit account</translation>
    </message>
    <message id="UpdateServicesFirst">
        <source>No operator web site is known yet. Please update the services first.</source>
        <translation>No operator web site is known yet. Please update the services first.</translation>
    </message>
    <message id="Social Network">
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message id="Twitter, Facebook...">
        <source>Twitter, Facebook...</source>
        <translation>Twitter, Facebook...</translation>
    </message>
    <message id="SocialServiceActivation">
        <source>Social networks</source>
        <translation>Social networks</translation>
    </message>
    <message id="SocialServiceResults">
        <source>Post results</source>
        <translation>Post results</translation>
    </message>
    <message id="KO">
        <source>KO</source>
        <translation>KO</translation>
    </message>
    <message id="NotificationsSettings">
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message id="NotificationRings">
        <source>Rings</source>
        <translation>Rings</translation>
    </message>
    <message id="NotificationPush">
        <source>Push notifications</source>
        <translation>Push notifications</translation>
    </message>
    <message id="SMSSignatureTitle">
        <source>Signatures</source>
        <translation>Signatures</translation>
    </message>
    <message id="Signature">
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message id="DownloadMessagesSettings">
        <source>Start-up download</source>
        <translation>Start-up download</translation>
    </message>
    <message id="StartupDownloadYes">
        <source>Always</source>
        <translation>Always</translation>
    </message>
    <message id="StartupDownloadNo">
        <source>Never</source>
        <translation>Never</translation>
    </message>
    <message id="StartupDownloadAsk">
        <source>Ask each time</source>
        <translation>Ask each time</translation>
    </message>
    <message id="CountryCode">
        <source>Country code</source>
        <translation>Country code</translation>
    </message>
    <message id="InvalidCountryCode">
        <source>The country code must be 00 followed by the country's digits, for example 0039. The previous code is kept.</source>
        <translation>The country code must be 00 followed by the country's digits, for example 0039. The previous code is kept.</translation>
    </message>
    <message id="NoPhoneNumberAssociated">
        <source>No phone number is associated with your account, so there is nothing to set.</source>
        <translation>No phone number is associated with your account, so there is nothing to set.</translation>
    </message>
    <message id="UserMustActivateiPhonePush">
        <source>Push notifications are switched off for this application. Switch them on in the system settings to receive them.</source>
        <translation>Push notifications are switched off for this application. Switch them on in the system settings to receive them.</translation>
    </message>
    <message id="AccountNotDeleted">
        <source>The account could not be deleted: it stays in the list.</source>
        <translation>The account could not be deleted: it stays in the list.</translation>
    </message>
</context>
</TS>
