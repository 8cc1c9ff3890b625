// The field checks shared by every record rule. Each takes the text of one fixed-width field exactly as the
// record holds it (blanks included), records nothing, never fails and allocates nothing: any bytes map to one
// of its result codes, which the record rules test by value (1 always means the field passed). Letters
// compare without regard to case.
//
// Record rules call the forms of campos.h, which read the run's header and generation from the context.
#pragma once

#include <array>
#include <string_view>

#include "base/cp1252.h"
#include "validation/fields/contexto_campos.h"
#include "validation/framework/geracao.h"

namespace quivelar {

// A set of characters, letters in either case, told by one lookup: the leading character of most text fields
// of every record is judged against one.
class ConjuntoCaracteres {
public:
    // `caracteres`: the members; a letter stands for its capital and small forms.
    explicit constexpr ConjuntoCaracteres(std::string_view caracteres) {
        for (const char c : caracteres) {
            const char maiuscula = Maiuscula(c);
            membros_[static_cast<unsigned char>(maiuscula)] = true;
            if (maiuscula >= 'A' && maiuscula <= 'Z')
                membros_[static_cast<unsigned char>(maiuscula - 'A' + 'a')] = true;
        }
    }
    [[nodiscard]] constexpr bool Contem(char c) const { return membros_[static_cast<unsigned char>(c)]; }

private:
    std::array<bool, 256> membros_{};
};

// Leading characters of text fields (names, municipality, IE, UF, descriptions).
inline constexpr ConjuntoCaracteres kInicioTexto{"0123456789BCEU"};
// Leading character of a series in records 70, 76 and 77.
inline constexpr ConjuntoCaracteres kInicioSerie{"BCU"};
// Leading character of a sub-series in records 76 and 77.
inline constexpr ConjuntoCaracteres kInicioSubserie{"123456789"};
// Type of revenue in records 76 and 77.
inline constexpr ConjuntoCaracteres kTiposReceita{"12"};

// A list of codes of one width, stored as one text.
struct ListaCodigos {
    std::string_view codigos;
    int largura = 1;
};
// Content of the tax anticipation in record 53.
inline constexpr ListaCodigos kAntecipacao53{"1234", 1};
// Type of bill of lading in record 85.
inline constexpr ListaCodigos kTiposConhecimento85{"01020304060708091011121314161718192091929399", 2};
// Relationship code in record 86.
inline constexpr ListaCodigos kRelacionamento86{"012", 1};

// The 27 states and the pseudo-state EX of operations with other countries.
inline constexpr std::string_view kUFs =
    "ac,al,am,ap,ba,ce,df,es,go,ma,mg,ms,mt,pa,pb,pe,pi,tv,rj,rn,ro,rr,rs,sc,se,sp,to,EX";

// Characters a series may not hold (compared in capitals): every letter but B, C, E and U, the letter Ç, and
// signs. The blank is not one of them.
inline constexpr std::string_view kCaracteresInvalidos =
    "QWRTYIOPASDFGHJKLÇZXVNM'!@#$%¨&*()-_=+´`[{~^]},<.>;:/?\\|"_cp;

// 1 every character is a decimal digit (an empty text too); 3 otherwise.
[[nodiscard]] int ValidaDigitos(std::string_view campo);

// 1 digits only, value not zero; 2 digits only, value zero (an empty text too); 3 some character is not a
// digit.
[[nodiscard]] int ValidaNumero(std::string_view campo);

// A 13-column amount with two implied decimals: 1 acceptable; 2 zero; 3 some character is not a digit; 9 the
// whole number is 1000000000 or more (an amount of 10,000,000.00 or more).
[[nodiscard]] int ValidaValor(std::string_view campo);
// `ValidaValor` of an amount already known to be all digits (1, 2 or 9), without judging its digits again.
[[nodiscard]] int ValidaValorAlgarismos(std::string_view campo);

// Judges the first character: 1 in the set; 2 blank, the rest not all blank; 3 all blank (an empty text too);
// 4 not in the set.
[[nodiscard]] int ValidaInicio(std::string_view campo, const ConjuntoCaracteres& conjunto);
// The oldest generation's form, without a set: 3 all blank, 2 a leading blank, 1 otherwise.
[[nodiscard]] int ValidaInicio(std::string_view campo);

// 1 the code is in the list; 2 the first character is blank (or there is none); 4 not listed. A code of a
// two-character list is the field's first two characters.
[[nodiscard]] int ValidaCodigo(std::string_view campo, const ListaCodigos& lista);

// A 2-column state code: 1 the header's state; 2 another state; 3 "EX" (also when the header names EX); 4 not
// a state code.
[[nodiscard]] int ValidaUF(const ContextoCampos& contexto, std::string_view uf);

// An 8-column date AAAAMMDD: 1 inside the period; 2 after the Data Final; 3 before the Data Inicial; 4 not a
// date.
[[nodiscard]] int ValidaData(const ContextoCampos& contexto, std::string_view data);

// As `ValidaData`, but a date before the Data Inicial gives 5 when it is earlier than 13 months before the
// Data Final (same day of the month, clipped to the month's last day), else 3.
[[nodiscard]] int ValidaDataRetroativa(const ContextoCampos& contexto, std::string_view data);

// The 3-column series of a fiscal document: 0 acceptable (blank included); 1 zero; 2 "UN"; 3 invalid.
[[nodiscard]] int ValidaSerie(std::string_view serie);

// True when, in capitals, a character of `kCaracteresInvalidos` occurs.
[[nodiscard]] bool TemCaracterInvalido(std::string_view texto);

} // namespace quivelar
