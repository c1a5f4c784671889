#include "util/DevUtil.h"

#include <cstdio>

#include "util/Guards.h"
#include "util/Json.h"

namespace vantrel {

DevUtil::DevUtil(bool isDevMode)
    : isDevMode(isDevMode),
      output([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }) {}

void DevUtil::append(std::string& line, double number) {
    line += numberText(number);
}

void DevUtil::print(std::string_view line) const {
    output(maskSecrets(line));
}

} // namespace vantrel
