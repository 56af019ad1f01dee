// The one place of the windows that reads the generated version header.
#include "ProgramTexts.h"

#include <string_view>

#include "KelvaroVersion.h"

namespace kelvaro {

namespace {

QString FromView(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString ProgramCaption() { return FromView(KelvaroCaption); }

QString HomePageAddress() { return FromView(KelvaroHomePage); }

}  // namespace kelvaro
