/*
 * Fills in an error's message at construction.
 */
#include "core/errors.h"

#include "core/words.h"

namespace huedora {

// The base reads argument before the move; m_whole, declared last, needs m_argument.
Error::Error(const char *source, std::string argument)
    : std::runtime_error(Fill(source, {argument})), m_source(source),
      m_argument(std::move(argument)), m_whole(Fill(m_source, {m_argument}))
{
}

} // namespace huedora
