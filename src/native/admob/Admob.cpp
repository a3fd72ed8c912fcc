/*
 * Opens and closes the AdMob bridge; AdBridge does the work with the names given here.
 */
#include "native/admob/Admob.h"

#include "native/admob/AdmobFunNames.h"

std::weak_ptr<Admob> Admob::held_;

Admob::Admob() : AdBridge(EXTENSION_ID, AdmobFunNames, "Admob") {}

std::shared_ptr<Admob> Admob::getInstance() {
    return instanceOf(held_);
}

void Admob::dispose() {
    close();
    held_.reset();
}
