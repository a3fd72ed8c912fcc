/*
 * Covers opening Pango at run time: a failed open explains itself through the error string, while
 * the shared library lets a TextLayoutCache lay out and measure text. A cache built on a null
 * library gives null layouts.
 */
#include "platform/cairo/PangoLibrary.h"
#include "platform/cairo/TextLayoutCache.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::PangoLibrary;
using platform::TextLayoutCache;

TEST(PangoLibrary, AMissingLibraryIsNamedInTheError) {
    std::string error;
    EXPECT_FALSE(PangoLibrary::open("libpangocairo-not-installed.so.0", error));
    EXPECT_NE(error.find("libpangocairo-not-installed.so.0"), std::string::npos) << error;
}

TEST(PangoLibrary, ALibraryWithoutPangoLacksItsFunctions) {
    std::string error;
    // This library does load, but cairo exports no Pango functions, so the failure comes from
    // looking them up.
    EXPECT_FALSE(PangoLibrary::open("libcairo.so.2", error));
    EXPECT_NE(error.find("is missing from libcairo.so.2"), std::string::npos) << error;
}

TEST(PangoLibrary, TheSharedOneLaysTextOutOnceOpened) {
    const PangoLibrary* pango = PangoLibrary::shared();
    ASSERT_NE(pango, nullptr);
    EXPECT_EQ(PangoLibrary::shared(), pango) << "opened again";
    TextLayoutCache texts(pango);
    PangoLayout* narrow = texts.layout("il", engine::Font{20, false});
    ASSERT_NE(narrow, nullptr);
    PangoRectangle logical;
    pango->extents(narrow, nullptr, &logical);
    // Taken out now because the next measurement overwrites the same rectangle; the null argument
    // skips the ink extents.
    const double narrowWidth = pango->unitsToDouble(logical.width);
    pango->extents(texts.layout("WWWW", engine::Font{20, false}), nullptr, &logical);
    EXPECT_GT(narrowWidth, 0);
    EXPECT_GT(pango->unitsToDouble(logical.width), narrowWidth);
}

TEST(PangoLibrary, WithoutTheLibraryNothingIsLaidOut) {
    TextLayoutCache texts(nullptr);
    EXPECT_EQ(texts.layout("Tessamor", engine::Font{20, true}), nullptr);
    EXPECT_EQ(texts.pango(), nullptr);
}

} // namespace
