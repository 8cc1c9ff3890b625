// Comparison of a produced text with a reviewed reference file. On a difference the assertion shows a
// line diff ("-" expected, "+" produced). With QUIVELAR_ATUALIZA_REFERENCIAS=1 in the environment the
// reference is rewritten with the produced text instead (review the change before committing it).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace quivelar::teste {

[[nodiscard]] ::testing::AssertionResult IgualAReferencia(const std::string& produzido,
                                                          const std::filesystem::path& referencia);

// A line diff of two texts, by their longest common subsequence of lines; empty when they are equal.
[[nodiscard]] std::string DiferencaLinhas(const std::string& esperado, const std::string& produzido);

} // namespace quivelar::teste
