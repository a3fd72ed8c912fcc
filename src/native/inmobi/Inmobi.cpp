/*
 * Hands out the shared InMobi bridge through a weak pointer until dispose closes and forgets it.
 */
#include "native/inmobi/Inmobi.h"

#include "native/inmobi/InmobiFunNames.h"

std::weak_ptr<Inmobi> Inmobi::held_;

Inmobi::Inmobi() : AdBridge(EXTENSION_ID, InmobiFunNames, "Inmobi") {}

std::shared_ptr<Inmobi> Inmobi::getInstance() {
    return instanceOf(held_);
}

void Inmobi::dispose() {
    close();
    held_.reset();
}
