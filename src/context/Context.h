#pragma once

#include "PictureShelf.h"
#include "Toasts.h"
#include "platform/HttpClient.h"
#include "platform/Platform.h"
#include "session/PersistedKeys.h"
#include "session/Session.h"
#include "store/LocalXMLOperations.h"
#include "sync/Synchroniser.h"

// All that one run of the application holds, built once and handed down by reference. A test restarts the application
// by building a second one on the same folder.
struct Context
{
    Context(Platform &platform, const Addresses &addresses);

    Platform &platform;
    Session session;
    PersistedKeys keys;
    LocalXMLOperations store;
    HttpClient http;
    ServTarnwell service;
    Synchroniser sync;
    Toasts toasts;
    PictureShelf pictures;
};
