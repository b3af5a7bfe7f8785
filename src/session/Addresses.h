#pragma once

#include <QString>

// Where the back office is. The hosts come from the settings file; the paths are fixed.
struct Addresses
{
    QString GeneralURL;           // The service site: scheme and host.
    QString GeneralAttachmentURL; // The domain under which each company has its attachment host.
    QString GeneralURLacctrx;     // The accounting service's description.
    QString strURLMonitor;        // What the reachability checks ask for.
    QString webMap;
    QString androidStore;
    QString iosStore;

    static constexpr auto GeneralUploadURL = "/Orvanet/tws_ws/fileupload.php?bdname=";
    static constexpr auto GeneralWebServiceURL = "/Orvanet/tws_ws/ServTarnwell.asmx?WSDL";
};
