#pragma once

// Cutting a posting short: the atomicity test (tests/events) and the fault tool
// (bench/fault_prihratie.cpp) share this. A private managed server holds a herd
// and a 500-record batch of each kind; a posting is broken at its k-th
// statement (START TRANSACTION and COMMIT included) by KILL of its connection
// from a second session or by SIGKILL of mariadbd, the server restarted when
// needed, and the herd tables, the intervals and the batches compared with the
// state before and the state after a whole posting.

#include "common/datumy.h"
#include "common/odmietnutie.h"
#include "db/dberror.h"
#include "db/managedserver.h"
#include "db/migrations.h"
#include "db/scratchquery.h"
#include "db/tdmbovidat.h"
#include "events/prihratie.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <csignal>
#include <functional>
#include <thread>

namespace bovitrak::fault {

enum class Davka { Inseminacie, Telnost, Otelenia };
enum class Rez { Kill, Sigkill };

inline const char *nazov(Davka d)
{
    return d == Davka::Inseminacie ? "inseminácie" : d == Davka::Telnost ? "teľnosť" : "otelenia";
}
inline const char *nazov(Rez r)
{
    return r == Rez::Kill ? "KILL" : "SIGKILL";
}

// The tables a posting may change; the work table t_MaxOtl is not among them,
// nor the kept batch's time (t_PoslednaDavka), but its printed rows are.
inline const QStringList &tabulky()
{
    static const QStringList t{
        QStringLiteral("tplem_in"),  QStringLiteral("tplem_et"),  QStringLiteral("tplem_ot"),
        QStringLiteral("tplem_zu"),  QStringLiteral("tanimal"),   QStringLiteral("davka_ins"),
        QStringLiteral("davka_tel"), QStringLiteral("davka_otl"), QStringLiteral("t_PoslednaDavkaRiadky")};
    return t;
}

inline void spusti(db::TDMBovidat &dm, const QString &statement)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(statement);
    q.exec();
}

// The content of every table a posting may change, as checksums of their rows.
inline QString stav(db::TDMBovidat &dm)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("CHECKSUM TABLE ") + tabulky().join(QLatin1Char(',')) + QStringLiteral(" EXTENDED"));
    q.open();
    QStringList sums;
    for (q.first(); !q.eof(); q.next())
        sums << q.asString(QStringLiteral("Checksum"));
    q.close();
    return sums.join(QLatin1Char(' '));
}

// The herd and the three batches of `pocet` records each, made once in the
// database `vzor`; obnov() copies them into the working database before a trial.
class Udaje {
public:
    static constexpr int Kravy = 600;

    static void vytvorVzor(db::TDMBovidat &dm, int pocet)
    {
        spusti(dm, QStringLiteral("CREATE OR REPLACE DATABASE vzor CHARACTER SET utf8mb4 COLLATE utf8mb4_slovak_ci"));
        for (const QString &t : tabulky())
            spusti(dm, QStringLiteral("CREATE TABLE vzor.%1 LIKE %1").arg(t));
        const QString cow = QStringLiteral("CONCAT('SK',LPAD(seq,12,'0'))");
        spusti(dm,
               QStringLiteral("INSERT INTO vzor.tplem_zu (krok,podn,chom,cis_plem,znak_ET,otec_reg,dovod_vyr,znak_KTG,"
                              "pInt,pSer,pMed,Dat_vstupu) SELECT IF(seq % 3 = 0,'205','101'),'001','001',%1,'0','000',"
                              "'00',IF(seq % 4 = 0,'3','1'),0,0,0,'2023-01-01' FROM seq_1_to_%2")
                   .arg(cow)
                   .arg(Kravy));
        spusti(dm, QStringLiteral("INSERT INTO vzor.tanimal (cislo_farmy,cis_plem,znak_KTG,chom,strom_chom) "
                                  "SELECT CONCAT(krok,podn),cis_plem,znak_KTG,chom,'1' FROM vzor.tplem_zu"));
        spusti(dm, QStringLiteral(
                       "INSERT INTO vzor.tplem_ot (krok,podn,chom,cis_plem,dat_otel,por_lakt,znak_POHL,dat_vstupu) "
                       "SELECT krok,podn,chom,cis_plem,'2022-12-01' - INTERVAL (seq % 200) DAY,1,'01','2023-01-01' "
                       "FROM vzor.tplem_zu JOIN seq_1_to_%1 ON (cis_plem = %2) WHERE znak_KTG = '1'")
                       .arg(Kravy)
                       .arg(cow));
        spusti(dm, QStringLiteral(
                       "INSERT INTO vzor.tplem_in (krok,podn,chom,cis_plem,dat_insem,por_insem,por_REinsem,znak_KTG,"
                       "byk_lin,byk_reg,technik,znak_TCHL,znak_SEXS,znak_TEL,dodavatel_spol,dodavatel_str,"
                       "cena_ukon,cena_davka,dat_vstupu) SELECT krok,podn,chom,cis_plem,'2023-11-01',1,0,znak_KTG,"
                       "' HF','101','000001','00','0','88','01','001',12.5,20,'2023-11-02' FROM vzor.tplem_zu"));
        // Inseminations: every 5th with a calving reported, every 7th an embryo.
        spusti(dm, QStringLiteral(
                       "INSERT INTO vzor.davka_ins (cis_plem,krok,podn,chom,Dat_insem,technik,znak_KTG,por_insem,"
                       "por_REinsem,byk_lin,byk_reg,znak_TCHL,znak_SEXS,znak_TEL,matka,znak_PRET,cena_ukon,"
                       "cena_davka,dodavatel_spol,dodavatel_str,znak_POHL,Dat_otel,Status_zaznamu,ERR_oznam) "
                       "SELECT %1,IF(seq % 3 = 0,'205','101'),'001','001','2024-03-01' + INTERVAL (seq % 20) DAY,"
                       "'000001','1',1 + seq % 3,0,' HF','101','00','0',ELT(1 + seq % 4,'00','09','88','07'),"
                       "IF(seq % 7 = 0,'SK999999999999',NULL),IF(seq % 7 = 0,'1',NULL),12.5,20,'01','001',"
                       "IF(seq % 5 = 0,'02',NULL),IF(seq % 5 = 0,'2024-02-01' - INTERVAL (seq % 9) DAY,NULL),1,' ' "
                       "FROM seq_1_to_%2")
                       .arg(cow)
                       .arg(pocet));
        // Results: mixed signs, some not typed (status 0), some for an insemination that is gone.
        spusti(dm, QStringLiteral(
                       "INSERT INTO vzor.davka_tel (cis_plem,krok,podn,chom,Dat_insem,technik,znak_KTG,nKTG,por_insem,"
                       "byk_lin,byk_reg,znak_TEL,nTEL,znak_vTEL,Status_zaznamu) "
                       "SELECT %1,IF(seq % 3 = 0,'205','101'),'001','001',IF(seq % 50 = 0,'2023-11-02','2023-11-01'),"
                       "'000001','1','krava',1,' HF','101','88','',ELT(1 + seq % 6,'09','88','02','07','  ','03'),"
                       "IF(seq % 6 = 4,0,1) FROM seq_1_to_%2")
                       .arg(cow)
                       .arg(pocet));
        spusti(dm,
               QStringLiteral(
                   "INSERT INTO vzor.davka_otl (cis_plem,krok,podn,chom,Dat_otel,znak_POHL,Status_zaznamu,ERR_oznam) "
                   "SELECT %1,IF(seq % 3 = 0,'205','101'),'001','001','2024-02-10' - INTERVAL (seq % 30) DAY,"
                   "'02',1,' ' FROM seq_1_to_%2")
                   .arg(cow)
                   .arg(pocet));
    }

    static void obnov(db::TDMBovidat &dm)
    {
        for (const QString &t : tabulky()) {
            spusti(dm, QStringLiteral("DELETE FROM %1").arg(t));
            spusti(dm, QStringLiteral("INSERT INTO %1 SELECT * FROM vzor.%1").arg(t));
        }
    }
};

inline events::VysledokPrihratia prihraj(db::TDMBovidat &dm, Davka d)
{
    events::Prihratie p(dm);
    switch (d) {
    case Davka::Inseminacie:
        return p.prihrajInseminacie(true);
    case Davka::Telnost:
        return p.prihrajTelnost(QStringLiteral("obdobie"));
    case Davka::Otelenia:
        break;
    }
    return p.prihrajOtelenia(true);
}

// The statements a posting sends, counted by the statement observer.
struct Prikazy {
    int pocet = 0;  // all of them
    int commit = 0; // the position of COMMIT (1-based)
};

// One server, its working database, a second session that kills, and the
// states before and after a whole posting of each batch.
class Skusobna {
public:
    explicit Skusobna(const QString &home) : m_server(home) {}
    ~Skusobna()
    {
        db::setStatementObserver({});
        m_dm.close();
        m_killer.close();
        m_server.stop();
    }

    void start(int pocet)
    {
        common::datum::nastavDnes(QDate(2024, 11, 20));
        m_server.start(60000);
        otvor();
        db::Migrations::apply(m_dm.connection());
        Udaje::vytvorVzor(m_dm, pocet);
        for (Davka d : {Davka::Inseminacie, Davka::Telnost, Davka::Otelenia}) {
            Udaje::obnov(m_dm);
            m_pred = stav(m_dm);
            Prikazy p;
            db::setStatementObserver([&](const QString &statement) {
                ++p.pocet;
                if (statement == QLatin1String("COMMIT"))
                    p.commit = p.pocet;
            });
            prihraj(m_dm, d);
            db::setStatementObserver({});
            m_prikazy[int(d)] = p;
            m_po[int(d)] = stav(m_dm);
        }
    }

    const Prikazy &prikazy(Davka d) const { return m_prikazy[int(d)]; }
    const QString &pred() const { return m_pred; }
    const QString &po(Davka d) const { return m_po[int(d)]; }

    // Runs the posting `d` from the state before, cut at statement k (1-based;
    // `oneskorenieUs` > 0 lets statement k start and cuts it that many
    // microseconds later, SIGKILL only). Answers the state found afterwards,
    // on a restarted server when it was killed.
    QString pokus(Davka d, Rez rez, int k, int oneskorenieUs = 0)
    {
        Udaje::obnov(m_dm);
        const QString id = hodnota(m_dm, QStringLiteral("SELECT CONNECTION_ID() AS id"));
        const qint64 pid = m_server.serverPid();
        int n = 0;
        bool cut = false;
        std::thread neskoro;
        db::setStatementObserver([&](const QString &) {
            if (cut || ++n != k)
                return;
            cut = true;
            if (rez == Rez::Kill) {
                spusti(m_killer, QStringLiteral("KILL CONNECTION ") + id);
            } else if (oneskorenieUs > 0) {
                neskoro = std::thread([pid, oneskorenieUs] {
                    std::this_thread::sleep_for(std::chrono::microseconds(oneskorenieUs));
                    ::kill(pid_t(pid), SIGKILL);
                });
            } else {
                ::kill(pid_t(pid), SIGKILL);
                cakajNaKoniec(pid);
            }
        });
        try {
            prihraj(m_dm, d);
        } catch (const db::DbError &) {
        } catch (const common::Odmietnutie &) {
        }
        db::setStatementObserver({});
        if (neskoro.joinable()) {
            neskoro.join();
            cakajNaKoniec(pid);
        }
        if (rez == Rez::Sigkill && cut) {
            m_dm.close();
            m_killer.close();
            m_server.endedUnexpectedly(10000);
            m_server.stop();
            m_server.start(60000);
            otvor();
        } else if (cut) {
            m_dm.close();
            otvor();
        }
        return stav(m_dm);
    }

private:
    static QString hodnota(db::TDMBovidat &dm, const QString &statement)
    {
        auto &q = dm.ADOQueryMy();
        q.clear();
        q.add(statement);
        q.open();
        const QString v = q.asString(q.columnNames().first());
        q.close();
        return v;
    }

    // SIGKILL is sent; the server's sockets close when it has ended (a zombie
    // until its parent reaps it).
    static void cakajNaKoniec(qint64 pid)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly))
                return;
            const QByteArray s = stat.readAll();
            const int paren = s.lastIndexOf(')');
            if (paren > 0 && paren + 2 < s.size() && (s.at(paren + 2) == 'Z' || s.at(paren + 2) == 'X'))
                return;
            QThread::msleep(2);
        }
    }

    void otvor()
    {
        if (!m_dm.isOpen())
            m_dm.open(m_server.connectionSettings(QStringLiteral("prihratie")));
        if (!m_killer.isOpen())
            m_killer.open(m_server.connectionSettings(QStringLiteral("prihratie")));
    }

    db::ManagedServer m_server;
    db::TDMBovidat m_dm;
    db::TDMBovidat m_killer;
    Prikazy m_prikazy[3];
    QString m_pred;
    QString m_po[3];
};

} // namespace bovitrak::fault
