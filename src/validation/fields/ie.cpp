/*
 * Judges a state-registration field in two stages. `ValidaIE` first classifies the field as blank,
 * starting with a blank, "ISENTO", or starting outside the leading set. Anything else goes to
 * `VerificaIE`, which wraps the text in an `Inscricao` view. `Regra` then switches on the
 * two-letter UF key to one per-state rule that answers true or false. Every rule reads positions
 * from 1 through the same view: digits via `DigitoEm`, weighted sums via weight strings, and the
 * length with trailing blanks left out.
 */
#include "validation/fields/ie.h"

#include "base/cp1252.h"
#include "validation/fields/digitos.h"
#include "validation/fields/primitivas.h"

namespace quivelar {

namespace {

// The registration as the state rules read it: positions from 1, the length without the trailing blanks.
class Inscricao {
public:
    // Only trailing blanks are dropped, so "123456789" followed by five blanks has length 9; an
    // empty or all-blank field has length 0, which no rule accepts.
    explicit Inscricao(std::string_view campo) : texto_(campo) {
        const std::size_t ultimo = campo.find_last_not_of(' ');
        tamanho_ = ultimo == std::string_view::npos ? 0 : static_cast<int>(ultimo) + 1;
    }

    [[nodiscard]] int Tamanho() const { return tamanho_; }
    // The digit at position `i`; a character that is not a digit reads as 0.
    [[nodiscard]] int D(int i) const { return DigitoEm(texto_, i); }
    // The character at position `i`; a blank past the end.
    [[nodiscard]] char C(int i) const {
        // Positions past the text read as blanks, the same as the blank padding inside a 14-column
        // field.
        return static_cast<std::size_t>(i) <= texto_.size() ? texto_[static_cast<std::size_t>(i - 1)] : ' ';
    }
    // True when every position from `de` to `ate` holds a digit. A rule that multiplies a position by itself,
    // rather than through a weight string, fails on a non-digit there.
    [[nodiscard]] bool Digitos(int de, int ate) const {
        // A rule that multiplies a digit by itself needs this check, because `D` would silently
        // read a letter there as 0.
        for (int i = de; i <= ate; ++i)
            if (C(i) < '0' || C(i) > '9') return false;
        return true;
    }
    [[nodiscard]] bool Comeca(std::string_view prefixo) const {
        return texto_.substr(0, prefixo.size()) == prefixo;
    }
    // True when the character at position `i` is one of `opcoes`.
    [[nodiscard]] bool Em(int i, std::string_view opcoes) const {
        return opcoes.find(C(i)) != std::string_view::npos;
    }
    // Weight k of `pesos` multiplies position k. A '0' in the weights skips that position, which
    // lets a rule add a two-digit weight for it separately.
    [[nodiscard]] int W(std::string_view pesos) const { return SomaPonderada(texto_, pesos); }
    [[nodiscard]] int WD(std::string_view pesos) const { return SomaDigitosPonderada(texto_, pesos); }
    // The first nine positions as a nine-digit number; only where `Digitos(1, 9)` holds.
    [[nodiscard]] int N() const {
        // "030170009" gives 30170009; the leading zero is kept in the value, not in the digit
        // count.
        int n = 0;
        for (int i = 1; i <= 9; ++i)
            n = n * 10 + D(i);
        return n;
    }
    // Length 9, the given start, and the ninth digit M11 of the weights 98765432: the rule of most states.
    [[nodiscard]] bool Nove(std::string_view prefixo) const {
        // With an empty prefix this checks only the length and the check digit, as SC, SE and the
        // AM prefixes use it.
        return tamanho_ == 9 && Comeca(prefixo) && D(9) == DigitoModulo11(W("98765432"));
    }

private:
    std::string_view texto_;
    int tamanho_ = 0;
};

bool RegraAC(const Inscricao& ie, const ContextoCampos& contexto) {
    // The second check digit also weighs the first one: weights of length 11 give position 12, and
    // weights of length 12 give position 13. Dates compare as text, which matches calendar order
    // for eight-digit AAAAMMDD strings.
    if (ie.Tamanho() == 13 && ie.Comeca("01") && ie.D(12) == DigitoModulo11(ie.W("43298765432")) &&
        ie.D(13) == DigitoModulo11(ie.W("543298765432")))
        return true;
    // The numbering before 1999-01-12.
    return contexto.data_final < "19990112" && ie.Nove("01");
}

bool RegraAL(const Inscricao& ie) {
    // For this rule the check digit is (10 x sum) mod 11, with a remainder of 10 read as 0.
    return ie.Tamanho() == 9 && ie.Comeca("24") && ie.D(9) == DigitoResto11(10 * ie.W("98765432"));
}

bool RegraAP(const Inscricao& ie) {
    // N picks one of three ranges. Up to 30170009 the rule adds 5 to the sum. Above 30190229 it
    // uses the plain sum. In between it adds 9 and maps r = 11 to 1.
    if (ie.Tamanho() != 9 || !ie.Comeca("03") || !ie.Digitos(1, 9)) return false;
    const int s = ie.W("98765432");
    const int n = ie.N();
    if (n <= 30170009) return ie.D(9) == DigitoModulo11(s + 5);
    if (n > 30190229) return ie.D(9) == DigitoModulo11(s);
    return ie.D(9) == DigitoModulo11Menos10(s + 9);
}

bool RegraAM(const Inscricao& ie) {
    // Nine-character "06" numbers carry no check digit; the other prefixes reach `Nove` with an
    // empty prefix, so its length check still applies.
    if (ie.Tamanho() == 9 && ie.Comeca("06")) return true; // no check digit
    return (ie.Comeca("04") || ie.Comeca("05") || ie.Comeca("07")) && ie.Nove("");
}

bool RegraBA(const Inscricao& ie) {
    if (ie.Tamanho() != 8) return false;
    // The family follows the first digit; a letter there reads as 0.
    const int primeiro = ie.D(1);
    // First digits 0-5 and 8 use modulo 10, and 6, 7 and 9 use modulo 11. In "87654302", position
    // 7 gets weight 0 and position 8 gets weight 2.
    const bool modulo10 = primeiro <= 5 || primeiro == 8;
    const auto digito = modulo10 ? DigitoModulo10 : DigitoModulo11;
    // The second check digit is computed first, over positions 1-6; the first over positions 1-6 and 8.
    return ie.D(8) == digito(ie.W("765432")) && ie.D(7) == digito(ie.W("87654302"));
}

bool RegraDF(const Inscricao& ie) {
    return ie.Tamanho() == 13 && ie.Comeca("07") && ie.Em(3, "34") &&
           ie.D(12) == DigitoModulo11(ie.W("43298765432")) &&
           ie.D(13) == DigitoModulo11(ie.W("543298765432"));
}

bool RegraGO(const Inscricao& ie) {
    // Only numbers inside 101031050..101199979 take the variant that turns r = 10 into 1.
    if (ie.Tamanho() != 9 || ie.C(1) != '1' || !ie.Em(2, "015") || !ie.Digitos(1, 9)) return false;
    const int s = ie.W("98765432");
    const int n = ie.N();
    if (n < 101031050 || n > 101199979) return ie.D(9) == DigitoModulo11(s);
    return ie.D(9) == DigitoModulo11Complemento(s);
}

bool RegraMT(const Inscricao& ie) {
    switch (ie.Tamanho()) {
    case 9:
        return ie.D(9) == DigitoModulo11(ie.W("98765432"));
    case 10:
        return ie.D(10) == DigitoModulo11(ie.W("298765432"));
    case 11:
        return ie.D(11) == DigitoModulo11(ie.W("3298765432"));
    default:
        return false;
    }
}

bool RegraMG(const Inscricao& ie) {
    // Positions 3 and 4 take weights 11 and 10, which one character cannot hold. They are zero in
    // the weight string and added by hand, so they must be digits.
    if (ie.Tamanho() != 13 || !ie.Digitos(3, 4)) return false;
    return ie.D(12) == DigitoModulo10(ie.WD("12112121212")) &&
           ie.D(13) == DigitoModulo11(ie.W("320098765432") + 11 * ie.D(3) + 10 * ie.D(4));
}

bool RegraTV(const Inscricao& ie, const ContextoCampos& contexto) {
    // The check digits sit at positions 9 and 10. A leading '0' passes only when the record under
    // validation is of type 55.
    return ie.Tamanho() == 10 && (ie.C(1) != '0' || contexto.tipo_registro == "55") &&
           ie.D(9) == DigitoModulo11(ie.W("32765432")) && ie.D(10) == DigitoModulo11(ie.W("432765432"));
}

bool RegraPE(const Inscricao& ie) {
    return ie.Tamanho() == 14 && ie.Comeca("18") && ie.C(3) != '0' &&
           ie.D(14) == DigitoModulo11Menos10(ie.W("5432198765432"));
}

bool RegraRJ(const Inscricao& ie) {
    return ie.Tamanho() == 8 && ie.Em(1, "1789") && ie.D(8) == DigitoModulo11(ie.W("2765432"));
}

bool RegraRN(const Inscricao& ie) {
    // Position 1 takes weight 10 here: it is 0 in the string and added as 10 x D(1).
    if (ie.Tamanho() == 10 && ie.Comeca("20"))
        return ie.Digitos(1, 9) && ie.D(10) == DigitoResto11(10 * (10 * ie.D(1) + ie.W("098765432")));
    // The nine-digit numbering.
    return ie.Tamanho() == 9 && ie.Comeca("20") && ie.D(9) == DigitoResto11(10 * ie.W("98765432"));
}

bool RegraRS(const Inscricao& ie) {
    // First digit 0 to 4; a letter there reads as 0.
    return ie.Tamanho() == 10 && ie.D(1) <= 4 && ie.D(10) == DigitoModulo11(ie.W("298765432"));
}

bool RegraRO(const Inscricao& ie, const ContextoCampos& contexto) {
    // The current numbering has fourteen digits and no prefix. The older nine-digit one weighs
    // positions 4 to 8 (6 down to 2).
    if (ie.Tamanho() == 14 && ie.D(14) == DigitoModulo11Menos10(ie.W("6543298765432"))) return true;
    // The numbering before 2000-08-01: positions 4-8 only.
    return contexto.data_final < "20000801" && ie.Tamanho() == 9 && ie.C(1) != '0' &&
           ie.D(9) == DigitoModulo11Menos10(ie.W("00065432"));
}

bool RegraRR(const Inscricao& ie) {
    // Unlike the modulo-11 rules, the check digit here is the weighted sum of positions 1 to 8
    // (weights 1 to 8) mod 9.
    return ie.Tamanho() == 9 && ie.Comeca("24") && ie.D(9) == ie.W("12345678") % 9;
}

bool RegraSP(const Inscricao& ie) {
    // The first check digit weighs positions 1-7 from the string and position 8 by 10. The second
    // weighs positions 1-11 and gives position 3 the weight 10.
    if (ie.Tamanho() == 12)
        return ie.Digitos(3, 3) && ie.Digitos(8, 8) &&
               ie.D(9) == DigitoResto11(ie.W("1345678") + 10 * ie.D(8)) &&
               ie.D(12) == DigitoResto11(ie.W("32098765432") + 10 * ie.D(3));
    // Rural producers: "P" and twelve characters.
    return ie.Tamanho() == 13 && Maiuscula(ie.C(1)) == 'P' && ie.Digitos(9, 9) &&
           ie.D(10) == DigitoResto11(ie.W("01345678") + 10 * ie.D(9));
}

bool RegraTO(const Inscricao& ie) {
    // The eleven-digit form leaves positions 3 and 4 out of the sum and requires 1, 2, 3 or 9 at
    // position 4.
    if (ie.Tamanho() == 11 && ie.Comeca("29"))
        return ie.Em(4, "1239") && ie.D(11) == DigitoModulo11(ie.W("9800765432"));
    return ie.Nove("29");
}

// Packs the two letters as capitals into one int, so "ac" and "AC" give the same key and the case
// labels are constants.
constexpr int Chave(char a, char b) {
    return static_cast<unsigned char>(Maiuscula(a)) << 8 | static_cast<unsigned char>(Maiuscula(b));
}
constexpr int Chave(const char (&uf)[3]) {
    return Chave(uf[0], uf[1]);
}

bool Regra(const Inscricao& ie, const ContextoCampos& contexto, std::string_view uf) {
    // The size check comes before reading `uf[0]` and `uf[1]`; any code without a case, such as
    // "EX", falls to false.
    if (uf.size() != 2) return false;
    switch (Chave(uf[0], uf[1])) {
    case Chave("AC"):
        return RegraAC(ie, contexto);
    case Chave("AL"):
        return RegraAL(ie);
    case Chave("AP"):
        return RegraAP(ie);
    case Chave("AM"):
        return RegraAM(ie);
    case Chave("BA"):
        return RegraBA(ie);
    case Chave("CE"):
        return ie.Nove("0");
    case Chave("DF"):
        return RegraDF(ie);
    case Chave("ES"):
        return ie.Nove("00") || ie.Nove("08");
    case Chave("GO"):
        return RegraGO(ie);
    case Chave("MA"):
        return ie.Nove("12");
    case Chave("MT"):
        return RegraMT(ie);
    case Chave("MS"):
        return ie.Nove("28");
    case Chave("MG"):
        return RegraMG(ie);
    case Chave("PA"):
        return ie.Nove("15");
    case Chave("PB"):
        return ie.Nove("16");
    case Chave("TV"):
        return RegraTV(ie, contexto);
    case Chave("PE"):
        return RegraPE(ie);
    case Chave("PI"):
        return ie.Nove("19");
    case Chave("RJ"):
        return RegraRJ(ie);
    case Chave("RN"):
        return RegraRN(ie);
    case Chave("RS"):
        return RegraRS(ie);
    case Chave("RO"):
        return RegraRO(ie, contexto);
    case Chave("RR"):
        return RegraRR(ie);
    case Chave("SC"):
        return ie.Nove("");
    case Chave("SP"):
        return RegraSP(ie);
    case Chave("SE"):
        return ie.Nove("");
    case Chave("TO"):
        return RegraTO(ie);
    default:
        return false;
    }
}

} // namespace

int ValidaIE(const ContextoCampos& contexto, std::string_view ie, std::string_view uf) {
    // Outside G1, a first character not in `kInicioTexto` gives 4.
    const int inicio = contexto.geracao == Geracao::G1 ? ValidaInicio(ie) : ValidaInicio(ie, kInicioTexto);
    if (inicio == 3) return 5;
    if (inicio == 2) return 4;
    // "ISENTO" is tested before the leading-set refusal so that a word starting with 'I' can still
    // pass.
    if (IguaisSemCaixa(ie, "ISENTO        ")) return 2;
    if (inicio == 4) return 3;
    return VerificaIE(contexto, ie, uf) == 1 ? 1 : 3;
}

int VerificaIE(const ContextoCampos& contexto, std::string_view ie, std::string_view uf) {
    return Regra(Inscricao(ie), contexto, uf) ? 1 : 3;
}

} // namespace quivelar
