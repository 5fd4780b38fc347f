/*
 * Implements the bull and line rules and statements. Each check brings its value into the kept
 * form in place and answers the refusal text, or an empty text when accepted. Every statement is
 * built as text on the scratch query of m_dm, cleared first, so calls must not overlap. Correcting
 * and deleting a bull also touch the customer prices in tbykodb inside one db::Transaction that
 * commits after both statements.
 */
#include "byky.h"

#include "common/kodlinie.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"

namespace bovitrak::reference {

namespace {

// Opens the statement the caller built, answers whether it gave any row and closes it again, so
// the shared scratch query is left closed for the next caller.
bool maRiadok(db::ScratchQuery &q)
{
    q.open();
    const bool ano = q.recordCount() > 0;
    q.close();
    return ano;
}

} // namespace

bool Byky::jeMenovkaBykov()
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    // Only whether a row exists matters, so one row is enough.
    q.add(QStringLiteral("SELECT 1 FROM tbyci LIMIT 1"));
    return maRiadok(q);
}

bool Byky::jeMenovkaLinii()
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT 1 FROM tlinia LIMIT 1"));
    return maRiadok(q);
}

QString Byky::dotazBykov()
{
    return QStringLiteral("SELECT byk_lin, byk_reg, byk_meno, ppl1, pkr1, ppl2, pkr2, ppl3, pkr3, ppl4, pkr4, ppl5, "
                          "matka, otec_lin, otec_reg, dodavatel_spol, cena_davka FROM tbyci");
}

QString Byky::dotazLinii()
{
    return QStringLiteral("SELECT lin, nazlin FROM tlinia");
}

bool Byky::existujeLinia(const QString &lin)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT * FROM tlinia"));
    q.add(QStringLiteral("WHERE lin = ") + sql::text(lin));
    return maRiadok(q);
}

bool Byky::existujeByk(const QString &lin, const QString &reg)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT * FROM tbyci"));
    q.add(QStringLiteral("WHERE byk_lin = ") + sql::text(lin));
    q.add(QStringLiteral("AND byk_reg = ") + sql::text(reg));
    return maRiadok(q);
}

QString Byky::skontrolujLiniu(QString &lin)
{
    // The code stays in line-code form for the caller even when it is refused.
    lin = common::tvarKoduLinie(lin);
    if (!common::jeKodLinieSpravny(lin))
        return textyByky::NespravnyKodLinie;
    if (!existujeLinia(lin))
        return textyByky::LiniaNieJeVSubore;
    return {};
}

QString Byky::skontrolujRegister(const QString &lin, QString &reg)
{
    // ciselnyKod answers nothing for a refused register; otherwise its kept form replaces reg
    // before the duplicate lookup, so the lookup and the later insert use the same text.
    const auto kod = common::ciselnyKod(reg, common::SirkaRegistra);
    if (!kod)
        return textyByky::NespravnyRegister;
    reg = *kod;
    if (existujeByk(lin, reg))
        return textyByky::BykUzJe;
    return {};
}

QString Byky::skontrolujLiniuOtca(QString &lin)
{
    lin = common::tvarKoduLinie(lin);
    // An empty sire line is allowed and answers no message; unlike skontrolujLiniu, a refused line
    // is cleared so the field cannot keep it.
    if (lin.isEmpty())
        return {};
    if (!common::jeKodLinieSpravny(lin) || !existujeLinia(lin)) {
        lin.clear();
        return textyByky::LiniaNieJeVSubore;
    }
    return {};
}

QString Byky::majitel(const QString &text)
{
    const QString kod = text.trimmed();
    // A blank box, spaces included, gives "00"; otherwise the trimmed text gets leading zeros only
    // when it is a number.
    if (kod.isEmpty())
        return QStringLiteral("00");
    return common::doplnNulyAkJeCislo(kod, common::SirkaSpolocnosti);
}

QString Byky::skontrolujCenu(const QString &text, double &cena)
{
    // cena is written only when the text is accepted; on refusal the caller's value is kept.
    const auto hodnota = common::hodnotaDo100000(text);
    if (!hodnota)
        return textyByky::NespravnaCena;
    cena = *hodnota;
    return {};
}

void Byky::pridajByka(const Byk &b)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("INSERT INTO tbyci (byk_lin, byk_reg, byk_meno, matka, otec_lin, otec_reg,"));
    q.add(QStringLiteral("  ppl1, pkr1, ppl2, pkr2, ppl3, pkr3, ppl4, pkr4, ppl5, dodavatel_spol, cena_davka)"));
    q.add(QStringLiteral("VALUES (") + sql::text(b.lin) + ", " + sql::text(b.reg) + ", " + sql::text(b.meno) + ", " +
          sql::text(b.matka) + ", " + sql::text(b.otecLin) + ", " + sql::text(b.otecReg) + ",");
    // The first four breed and share pairs are joined as "ppl, pkr, ", a missing share as NULL;
    // ppl5 has no share column and is added after the loop. The order must match the column list
    // above.
    QString plemena;
    for (int i = 0; i < 4; ++i)
        plemena += sql::text(b.ppl[i]) + ", " + sql::decimalOrNull(b.pkr[i]) + ", ";
    q.add(QStringLiteral("  ") + plemena + sql::text(b.ppl[4]) + ", " + sql::text(majitel(b.dodavatel)) + ", " +
          sql::decimal(b.cena) + ")");
    q.exec();
}

qint64 Byky::opravByka(const Byk &b, bool ajOdberatelom)
{
    db::Transaction t(m_dm);
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    // Optional columns go through textOrNull here but through text in the insert; the key appears
    // only in WHERE, so a correction never moves the bull to another key.
    q.add(QStringLiteral("UPDATE tbyci SET byk_meno = ") + sql::textOrNull(b.meno) +
          ", matka = " + sql::textOrNull(b.matka) + ", otec_lin = " + sql::textOrNull(b.otecLin) +
          ", otec_reg = " + sql::textOrNull(b.otecReg) + ",");
    for (int i = 0; i < 4; ++i)
        q.add(QStringLiteral("  ppl%1 = ").arg(i + 1) + sql::textOrNull(b.ppl[i]) +
              QStringLiteral(", pkr%1 = ").arg(i + 1) + sql::decimalOrNull(b.pkr[i]) + ",");
    q.add(QStringLiteral("  ppl5 = ") + sql::textOrNull(b.ppl[4]) +
          ", dodavatel_spol = " + sql::text(majitel(b.dodavatel)) + ", cena_davka = " + sql::decimal(b.cena));
    q.add(QStringLiteral("WHERE byk_lin = ") + sql::text(b.lin));
    q.add(QStringLiteral("AND byk_reg = ") + sql::text(b.reg));
    q.exec();
    // Stays 0 when the customer prices are not updated; otherwise it is the row count exec answers
    // for the tbykodb update.
    qint64 zmenene = 0;
    if (ajOdberatelom) {
        q.clear();
        q.add(QStringLiteral("UPDATE tbykodb SET cena_davka = ") + sql::decimal(b.cena));
        q.add(QStringLiteral("WHERE byk_lin = ") + sql::text(b.lin));
        q.add(QStringLiteral("AND byk_reg = ") + sql::text(b.reg));
        zmenene = q.exec();
    }
    // The commit is reached only when both statements ran without a DbError.
    t.commit();
    return zmenene;
}

qint64 Byky::zmazByka(const QString &lin, const QString &reg)
{
    db::Transaction t(m_dm);
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("DELETE FROM tbyci"));
    q.add(QStringLiteral("WHERE byk_lin = ") + sql::text(lin));
    q.add(QStringLiteral("AND byk_reg = ") + sql::text(reg));
    q.exec();
    q.clear();
    q.add(QStringLiteral("DELETE FROM tbykodb"));
    q.add(QStringLiteral("WHERE byk_lin = ") + sql::text(lin));
    q.add(QStringLiteral("AND byk_reg = ") + sql::text(reg));
    // Only the count of the customer-price delete is answered; the count of the tbyci delete is
    // not used.
    const qint64 zmazane = q.exec();
    t.commit();
    return zmazane;
}

Byk Byky::nacitajByka(const QString &lin, const QString &reg)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT * FROM tbyci"));
    q.add(QStringLiteral("WHERE byk_lin = ") + sql::text(lin));
    q.add(QStringLiteral("AND byk_reg = ") + sql::text(reg));
    q.open();
    Byk b;
    // Byk starts with dodavatel "00"; clearing it makes a missing bull come back with an empty
    // supplier as well as an empty key.
    b.dodavatel.clear();
    if (q.recordCount() > 0) {
        b.lin = q.asString(QStringLiteral("byk_lin"));
        b.reg = q.asString(QStringLiteral("byk_reg"));
        b.meno = q.asString(QStringLiteral("byk_meno"));
        b.matka = q.asString(QStringLiteral("matka"));
        b.otecLin = q.asString(QStringLiteral("otec_lin"));
        b.otecReg = q.asString(QStringLiteral("otec_reg"));
        for (int i = 0; i < 5; ++i)
            b.ppl[i] = q.asString(QStringLiteral("ppl%1").arg(i + 1));
        // A NULL share leaves its pkr entry empty, so a later update writes NULL back rather than
        // 0.
        for (int i = 0; i < 4; ++i)
            if (!q.isNull(QStringLiteral("pkr%1").arg(i + 1)))
                b.pkr[i] = q.asFloat(QStringLiteral("pkr%1").arg(i + 1));
        b.dodavatel = q.asString(QStringLiteral("dodavatel_spol"));
        b.cena = q.asFloat(QStringLiteral("cena_davka"));
    }
    q.close();
    return b;
}

common::Hladanie Byky::hladanieByka(const QString &lin, const QString &reg, const QString &meno)
{
    common::Hladanie h;
    // Each non-empty box adds its column and value in the order line, register, name. A register
    // that is not a number, such as "A1", is used as typed; case is ignored only when the name box
    // takes part.
    const QString l = common::tvarKoduLinie(lin);
    const QString r = common::doplnNulyAkJeCislo(reg.trimmed(), common::SirkaRegistra);
    if (!l.isEmpty()) {
        h.stlpce << QStringLiteral("byk_lin");
        h.hodnoty << l;
    }
    if (!r.isEmpty()) {
        h.stlpce << QStringLiteral("byk_reg");
        h.hodnoty << r;
    }
    if (!meno.isEmpty()) {
        h.stlpce << QStringLiteral("byk_meno");
        h.hodnoty << meno;
        h.velkostPismen = Qt::CaseInsensitive;
    }
    return h;
}

QString Byky::skontrolujNovyKodLinie(QString &kod)
{
    // The code keeps its line-code form for the caller; a code already in tlinia is refused.
    kod = common::tvarKoduLinie(kod);
    if (!common::jeKodLinieSpravny(kod))
        return textyByky::NespravnyKodLinie;
    if (existujeLinia(kod))
        return textyByky::LiniaUzJe;
    return {};
}

void Byky::pridajLiniu(const QString &kod, const QString &nazov)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("INSERT INTO tlinia (lin, nazlin)"));
    q.add(QStringLiteral("VALUES (") + sql::text(kod) + ", " + sql::text(nazovLinie(nazov)) + ")");
    q.exec();
}

void Byky::opravLiniu(const QString &kod, const QString &nazov)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("UPDATE tlinia SET nazlin = ") +
          sql::textOrNull(nazov.isNull() ? QString() : nazovLinie(nazov)));
    q.add(QStringLiteral("WHERE lin = ") + sql::text(kod));
    q.exec();
}

void Byky::zmazLiniu(const QString &kod)
{
    // Only the tlinia row is deleted; no other table is touched here.
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("DELETE FROM tlinia"));
    q.add(QStringLiteral("WHERE lin = ") + sql::text(kod));
    q.exec();
}

} // namespace bovitrak::reference
