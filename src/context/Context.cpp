/*
 * Members are built in the header's order, not this list's, so http, though not listed, exists
 * before service and sync take it.
 */
#include "Context.h"

Context::Context(Platform &platform, const Addresses &addresses)
    : platform(platform)
    , session(addresses)
    , keys(QDir(platform.storageDirectory).filePath("keys.ini"), platform.secrets, session)
    , store(platform.storageDirectory, platform.disk, platform.clock)
    , service(http, session.user)
    , sync(session, platform.clock, store, service, http)
    , toasts(platform.clock)
{
}
