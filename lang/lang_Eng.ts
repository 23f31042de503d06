<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>LoginCloudDevice</name>
    <message>
        <source>Select Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one VMS device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAT Type: Unidentified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAT Type: No NAT, public IP, no firewall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAT Type: UDP blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAT Type: Full cone NAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAT Type: Restricted cone NAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAT Type: Port restricted cone NAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAT Type: Symmetric NAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAT Type: No NAT, public IP, symmetric UDP firewall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detecting... Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginDlg</name>
    <message>
        <source>IP/Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your permission has been changed. Please log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User information changed. Please log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server is restarting. Please log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected from server. Please log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User role has been changed. Please log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The relevant organization(s) assigned to your role(s) has changed. Please log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An alarm subscription exception has occurred. Please log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
