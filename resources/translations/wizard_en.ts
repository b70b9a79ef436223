<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="WizardStartBtn">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="WizardWelcomeTitle">
        <source>Welcome to Mirvo</source>
        <translation>Welcome to Mirvo</translation>
    </message>
    <message id="WizardWelcomeText">
        <source>Send text messages from your phone through the Mirvo service. A few steps set the application up: a test of the connection, your account, and the activation of your number.</source>
        <translation>Send text messages from your phone through the Mirvo service. A few steps set the application up: a test of the connection, your account, and the activation of your number.</translation>
    </message>
    <message id="ConnectionTest">
        <source>Connection test</source>
        <translation>Connection test</translation>
    </message>
    <message id="WizardConnectionTestText">
        <source>Testing the connection to the Mirvo service. This takes a moment.</source>
        <translation>Testing the connection to the Mirvo service. This takes a moment.</translation>
    </message>
    <message id="WizardLoginBtn">
        <source>Log in</source>
        <translation>Log in</translation>
    </message>
    <message id="WizardRegisterBtn">
        <source>Sign up</source>
        <translation>Sign up</translation>
    </message>
    <message id="WizardForgotPwdText">
        <source>Forgot your password?</source>
        <translation>Forgot your password?</translation>
    </message>
    <message id="WizardUsernamePH">
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message id="WizardPasswordPH">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="NewAccount">
        <source>New account</source>
        <translation>New account</translation>
    </message>
    <message id="ActivationRequest">
        <source>Activation</source>
        <translation>Activation</translation>
    </message>
    <message id="PhoneNumber">
        <source>Phone number</source>
        <translation>Phone number</translation>
    </message>
    <message id="WizardSendTempPwdBtn">
        <source>Send me the code</source>
        <translation>Send me the code</translation>
    </message>
    <message id="WizardEditPnText">
        <source>Your number must be confirmed before you can send messages. Check it, or type it, with the country code:</source>
        <translation>Your number must be confirmed before you can send messages. Check it, or type it, with the country code:</translation>
    </message>
    <message id="WizardPnText">
        <source>The service texts an activation code to this number.</source>
        <translation>The service texts an activation code to this number.</translation>
    </message>
    <message id="ActivationCode">
        <source>Activation code</source>
        <translation>Activation code</translation>
    </message>
    <message id="WizardInsertTempPwdPH">
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message id="WizardSendCodeBtn">
        <source>Confirm the code</source>
        <translation>Confirm the code</translation>
    </message>
    <message id="WizardResendCodeBtn">
        <source>Send a new code</source>
        <translation>Send a new code</translation>
    </message>
    <message id="WizardTempPwdText">
        <source>Type the activation code that the service texted to your phone. If your account has no password yet, the code becomes your password.</source>
        <translation>Type the activation code that the service texted to your phone. If your account has no password yet, the code becomes your password.</translation>
    </message>
    <message id="ConfigurationFinished">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="WizardEndBtn">
        <source>Start using Mirvo</source>
        <translation>Start using Mirvo</translation>
    </message>
    <message id="WizardEndTitle">
        <source>All set!</source>
        <translation>All set!</translation>
    </message>
    <message id="WizardEndText">
        <source>Your account is ready. Write your first message from the main screen.</source>
        <translation>Your account is ready. Write your first message from the main screen.</translation>
    </message>
    <message id="InsertValidUsername">
        <source>Type a user name of at least 3 characters</source>
        <translation>Type a user name of at least 3 characters</translation>
    </message>
    <message id="InsertValidPassword">
        <source>Type your password</source>
        <translation>Type your password</translation>
    </message>
    <message id="InsertValidEmail">
        <source>Type a valid e-mail address</source>
        <translation>Type a valid e-mail address</translation>
    </message>
    <message id="InsertValidCode">
        <source>Type the activation code you received</source>
        <translation>Type the activation code you received</translation>
    </message>
    <message id="EditPasswordMsg">
        <source>To get a new password, sign in to your account on the Mirvo website.</source>
        <translation>To get a new password, sign in to your account on the Mirvo website.</translation>
    </message>
    <message id="TermsURL">
        <source>/terms.html</source>
        <translation>/terms.html</translation>
    </message>
    <message id="Terms">
        <source>Conditions</source>
        <translation>Conditions</translation>
    </message>
    <message id="PrivacyURL">
        <source>/privacy.html</source>
        <translation>/privacy.html</translation>
    </message>
    <message id="Privacy">
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message id="PageNotLoaded">
        <source>The page could not be loaded</source>
        <translation>The page could not be loaded</translation>
    </message>
    <message id="ConfirmOwnPhoneNumber">
        <source>Is %1 your own phone number? The activation code will be texted to it.</source>
        <translation>Is %1 your own phone number? The activation code will be texted to it.</translation>
    </message>
    <message id="AddressBookAnalysisPopup">
        <source>Find out which of your contacts use Mirvo? The numbers of your address book are compared with the service's users.</source>
        <translation>Find out which of your contacts use Mirvo? The numbers of your address book are compared with the service's users.</translation>
    </message>
    <message id="AddressBookAnalysisNone">
        <source>None of your contacts uses Mirvo yet.</source>
        <translation>None of your contacts uses Mirvo yet.</translation>
    </message>
    <message id="AddressBookAnalysisOne">
        <source>One of your contacts uses Mirvo:%1</source>
        <translation>One of your contacts uses Mirvo:%1</translation>
    </message>
    <message id="AddressBookAnalysisEnded">
        <source>%1 of your contacts use Mirvo:%2</source>
        <translation>%1 of your contacts use Mirvo:%2</translation>
    </message>
    <message id="FreeSMSAvailable">
        <source>You have %1 free messages to send</source>
        <translation>You have %1 free messages to send</translation>
    </message>
    <message id="WelcomeSMSText">
        <source>Welcome to Mirvo! Your account is ready: write to your friends from the main screen.</source>
        <translation>Welcome to Mirvo! Your account is ready: write to your friends from the main screen.</translation>
    </message>
</context>
</TS>
