#include "core/errors.h"

namespace huedora {

namespace {

// The source with its "%1" replaced by the argument.
std::string filledIn(std::string_view source, const std::string &argument)
{
    const std::size_t at = source.find("%1");
    if (at == std::string_view::npos)
        return std::string(source);
    std::string text(source.substr(0, at));
    text += argument;
    text += source.substr(at + 2);
    return text;
}

} // namespace

Error::Error(const char *source, std::string argument)
    : std::runtime_error(filledIn(source, argument)), m_source(source),
      m_argument(std::move(argument)), m_whole(filledIn(m_source, m_argument))
{
}

} // namespace huedora
