-- Bovidat: the herd records, name lists, code lists, parameters, batches and the
-- work tables whose columns are fixed from the start. Later changes come as new
-- numbered files.
--
-- Conventions of every table:
--   * herd key krok, podn, chom (chma in todb_chv): CHAR(3) each;
--   * cow numbers (cis_plem, matka, donors): VARCHAR(14), "SK" + 12 digits;
--   * fixed-width codes are CHAR(n); the bull line is VARCHAR(3) because it is
--     right-aligned with leading blanks (' HF') and a single blank is a value too;
--   * prices, shares, orders and day counts are DOUBLE, as the statements write
--     them with a decimal point or between quotes;
--   * only key columns are NOT NULL; everything else may be left empty.
-- The server runs with lower_case_table_names=1, so the mixed-case names below
-- are stored in lower case and every spelling in the statements finds them.
-- Every statement may run a second time without changing anything.

-- ---------------------------------------------------------------------------
-- Herd records
-- ---------------------------------------------------------------------------

-- Base record of a breeding cow.
CREATE TABLE IF NOT EXISTS tplem_zu (
  krok CHAR(3),
  podn CHAR(3),
  chom CHAR(3),
  cis_plem VARCHAR(14) NOT NULL,
  znak_ET CHAR(1),
  ppl1 VARCHAR(2),
  pkr1 DOUBLE,
  ppl2 VARCHAR(2),
  pkr2 DOUBLE,
  ppl3 VARCHAR(2),
  pkr3 DOUBLE,
  ppl4 VARCHAR(2),
  pkr4 DOUBLE,
  ppl5 VARCHAR(2),
  matka VARCHAR(14),
  otec_lin VARCHAR(3),
  otec_reg CHAR(3),
  dat_nar DATE,
  dat_vyr DATE,
  dovod_vyr CHAR(2),
  znak_KTG CHAR(1),
  pInt DOUBLE,
  pSer DOUBLE,
  pMed DOUBLE,
  Dat_vstupu DATE,
  PRIMARY KEY (cis_plem),
  KEY tplem_zu_herd (krok, podn, chom)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- Inseminations; a same-day re-insemination differs only in por_REinsem.
CREATE TABLE IF NOT EXISTS tplem_in (
  krok CHAR(3),
  podn CHAR(3),
  chom CHAR(3),
  cis_plem VARCHAR(14) NOT NULL,
  dat_insem DATE NOT NULL,
  por_insem DOUBLE,
  por_REinsem DOUBLE NOT NULL DEFAULT 0,
  znak_KTG CHAR(1),
  byk_lin VARCHAR(3),
  byk_reg CHAR(3),
  technik CHAR(6),
  znak_TCHL CHAR(2),
  znak_SEXS CHAR(1),
  znak_TEL CHAR(2),
  dodavatel_spol CHAR(2),
  dodavatel_str CHAR(3),
  cena_ukon DOUBLE,
  cena_davka DOUBLE,
  dat_vstupu DATE,
  PRIMARY KEY (cis_plem, dat_insem, por_REinsem),
  KEY tplem_in_herd (krok, podn, chom),
  KEY tplem_in_date (dat_insem),
  KEY tplem_in_bull (byk_lin, byk_reg),
  KEY tplem_in_technician (krok, technik),
  KEY tplem_in_supplier (dodavatel_spol, dodavatel_str)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- Calvings.
CREATE TABLE IF NOT EXISTS tplem_ot (
  krok CHAR(3),
  podn CHAR(3),
  chom CHAR(3),
  cis_plem VARCHAR(14) NOT NULL,
  dat_otel DATE NOT NULL,
  por_lakt DOUBLE,
  znak_POHL CHAR(2),
  dat_vstupu DATE,
  PRIMARY KEY (cis_plem, dat_otel),
  KEY tplem_ot_herd (krok, podn, chom),
  KEY tplem_ot_date (dat_otel)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- Embryo transfers (also recorded in tplem_in with technology '99').
CREATE TABLE IF NOT EXISTS tplem_et (
  krok CHAR(3),
  podn CHAR(3),
  chom CHAR(3),
  cis_plem VARCHAR(14) NOT NULL,
  dat_insem DATE NOT NULL,
  matka VARCHAR(14),
  znak_PRET CHAR(1),
  PRIMARY KEY (cis_plem, dat_insem),
  KEY tplem_et_herd (krok, podn, chom)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- The animals of each farm, the source of the animal tree.
CREATE TABLE IF NOT EXISTS tanimal (
  cislo_farmy CHAR(6),
  cis_plem VARCHAR(14) NOT NULL,
  znak_KTG CHAR(1),
  chom CHAR(3),
  strom_chom VARCHAR(10),
  PRIMARY KEY (cis_plem),
  KEY tanimal_farm (cislo_farmy, chom)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- Responder numbers of cows; a cow wears one responder.
CREATE TABLE IF NOT EXISTS t_resp (
  krok CHAR(3),
  podn CHAR(3),
  chom CHAR(3),
  cis_plem VARCHAR(14) NOT NULL,
  cis_resp INT,
  cis_resp_temp CHAR(4),
  PRIMARY KEY (cis_plem),
  KEY t_resp_responder (krok, podn, chom, cis_resp)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- ---------------------------------------------------------------------------
-- Name lists
-- ---------------------------------------------------------------------------

-- Insemination companies and their centres ('000' marks a row that is not a centre).
CREATE TABLE IF NOT EXISTS tdodav (
  spolocnost CHAR(2) NOT NULL,
  stredisko CHAR(3) NOT NULL,
  spol_nazov VARCHAR(100),
  spol_nazZavod VARCHAR(100),
  spol_UlicaCis VARCHAR(60),
  spol_sidlo VARCHAR(50),
  spol_PSC CHAR(5),
  ICO VARCHAR(10),
  DICO VARCHAR(10),
  ICDPH VARCHAR(12),
  stred_nazov VARCHAR(100),
  stred_UlicaCis VARCHAR(60),
  stred_sidlo VARCHAR(50),
  stred_PSC CHAR(5),
  PRIMARY KEY (spolocnost, stredisko)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- Customer companies.
CREATE TABLE IF NOT EXISTS todb_pod (
  krok CHAR(3) NOT NULL,
  podn CHAR(3) NOT NULL,
  podn_nazov VARCHAR(50),
  podn_ulicaCis VARCHAR(30),
  podn_sidlo VARCHAR(50),
  podn_PSC CHAR(5),
  ICO CHAR(10),
  DICO CHAR(10),
  ICDPH VARCHAR(12),
  Cena_ukon DOUBLE,
  aktual_podn SMALLINT,
  PRIMARY KEY (krok, podn),
  KEY todb_pod_name (podn_nazov)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- Herds of the customer companies; chma is matched with chom of the herd records.
CREATE TABLE IF NOT EXISTS todb_chv (
  krok CHAR(3) NOT NULL,
  podn CHAR(3) NOT NULL,
  chma CHAR(3) NOT NULL,
  chov_nazov VARCHAR(35),
  mstvk DOUBLE,
  mstvj DOUBLE,
  PRIMARY KEY (krok, podn, chma)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- Insemination technicians, joined to the records by kokr = krok and technik.
CREATE TABLE IF NOT EXISTS ttechnik (
  kokr CHAR(3) NOT NULL,
  stok CHAR(3),
  technik CHAR(6) NOT NULL,
  meno VARCHAR(60),
  pris CHAR(1),
  PRIMARY KEY (kokr, technik),
  KEY ttechnik_number (technik)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- Bulls.
CREATE TABLE IF NOT EXISTS tbyci (
  byk_lin VARCHAR(3) NOT NULL,
  byk_reg CHAR(3) NOT NULL,
  byk_meno VARCHAR(40),
  ppl1 VARCHAR(2),
  pkr1 DOUBLE,
  ppl2 VARCHAR(2),
  pkr2 DOUBLE,
  ppl3 VARCHAR(2),
  pkr3 DOUBLE,
  ppl4 VARCHAR(2),
  pkr4 DOUBLE,
  ppl5 VARCHAR(2),
  matka VARCHAR(14),
  otec_lin VARCHAR(3),
  otec_reg CHAR(3),
  dodavatel_spol CHAR(2),
  cena_davka DOUBLE,
  PRIMARY KEY (byk_lin, byk_reg),
  KEY tbyci_name (byk_meno)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- Bull lines.
CREATE TABLE IF NOT EXISTS tlinia (
  lin VARCHAR(3) NOT NULL,
  nazlin VARCHAR(60),
  PRIMARY KEY (lin)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- Dose price of a bull for a customer company.
CREATE TABLE IF NOT EXISTS tbykodb (
  byk_lin VARCHAR(3) NOT NULL,
  byk_reg CHAR(3) NOT NULL,
  krok CHAR(3) NOT NULL,
  podn CHAR(3) NOT NULL,
  cena_davka DOUBLE,
  PRIMARY KEY (byk_lin, byk_reg, krok, podn),
  KEY tbykodb_company (krok, podn)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- ---------------------------------------------------------------------------
-- Parameters
-- ---------------------------------------------------------------------------

-- The current parameters. Deliberately without a key: the program treats a table
-- with several rows as "no current parameters" and must be able to meet one.
CREATE TABLE IF NOT EXISTS tParam (
  param_krok CHAR(3),
  param_podn CHAR(3),
  param_spolocnost CHAR(2),
  param_stredisko CHAR(3),
  param_fakturacia CHAR(1)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- The application type (0 insemination companies, 1 breeder, 2 VORLANA); one row.
CREATE TABLE IF NOT EXISTS tAplParam (
  typ INT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

INSERT INTO tAplParam (typ) SELECT 0 FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM tAplParam);

-- ---------------------------------------------------------------------------
-- Code lists (their rows come in 002)
-- ---------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS ctechnol (
  znak_TCHL CHAR(2) NOT NULL,
  popis VARCHAR(60),
  PRIMARY KEY (znak_TCHL)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

CREATE TABLE IF NOT EXISTS ctprenet (
  znak_PRET CHAR(1) NOT NULL,
  popis VARCHAR(60),
  PRIMARY KEY (znak_PRET)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

CREATE TABLE IF NOT EXISTS ctelnost (
  znak_TEL CHAR(2) NOT NULL,
  popis VARCHAR(60),
  PRIMARY KEY (znak_TEL)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

CREATE TABLE IF NOT EXISTS csexsem (
  znak_SEXS CHAR(1) NOT NULL,
  popis VARCHAR(60),
  PRIMARY KEY (znak_SEXS)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

CREATE TABLE IF NOT EXISTS cpohlav (
  znak_POHL CHAR(2) NOT NULL,
  popis VARCHAR(60),
  skratka VARCHAR(10),
  PRIMARY KEY (znak_POHL)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

CREATE TABLE IF NOT EXISTS chdkateg (
  znak_KTG CHAR(1) NOT NULL,
  popis VARCHAR(60),
  PRIMARY KEY (znak_KTG)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

CREATE TABLE IF NOT EXISTS chdpovod (
  znak_ET CHAR(1) NOT NULL,
  popis VARCHAR(60),
  PRIMARY KEY (znak_ET)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

CREATE TABLE IF NOT EXISTS cdovvyr (
  dovod_vyr CHAR(2) NOT NULL,
  popis VARCHAR(60),
  PRIMARY KEY (dovod_vyr)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- ---------------------------------------------------------------------------
-- Batches being entered and the correction logs
-- ---------------------------------------------------------------------------

-- Reported inseminations (with a calving reported in the same record).
CREATE TABLE IF NOT EXISTS davka_ins (
  Davka_ins_ID INT NOT NULL AUTO_INCREMENT,
  cis_plem VARCHAR(14),
  cis_plemZ CHAR(2),
  cis_plemC CHAR(12),
  krok CHAR(3),
  podn CHAR(3),
  chom CHAR(3),
  Dat_insem DATE,
  technik CHAR(6),
  znak_KTG CHAR(1),
  por_insem DOUBLE,
  por_REinsem DOUBLE,
  byk_lin VARCHAR(3),
  byk_reg CHAR(3),
  znak_TCHL CHAR(2),
  znak_SEXS CHAR(1),
  znak_TEL CHAR(2),
  matka VARCHAR(14),
  znak_PRET CHAR(1),
  cena_ukon DOUBLE,
  cena_davka DOUBLE,
  dodavatel_spol CHAR(2),
  dodavatel_str CHAR(3),
  znak_POHL CHAR(2),
  Dat_otel DATE,
  Status_zaznamu SMALLINT,
  ERR_oznam VARCHAR(60),
  PRIMARY KEY (Davka_ins_ID),
  KEY davka_ins_cow (cis_plem, Dat_insem)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- Cows due for a pregnancy check and their results.
CREATE TABLE IF NOT EXISTS davka_tel (
  Davka_tel_ID INT NOT NULL AUTO_INCREMENT,
  cis_plem VARCHAR(14),
  krok CHAR(3),
  podn CHAR(3),
  chom CHAR(3),
  Dat_insem DATE,
  technik CHAR(6),
  znak_KTG CHAR(1),
  nKTG CHAR(9),
  por_insem DOUBLE,
  byk_lin VARCHAR(3),
  byk_reg CHAR(3),
  znak_TEL CHAR(2),
  nTEL CHAR(15),
  znak_vTEL CHAR(2),
  Status_zaznamu SMALLINT,
  PRIMARY KEY (Davka_tel_ID),
  KEY davka_tel_cow (cis_plem, Dat_insem),
  KEY davka_tel_herd (krok, podn, chom)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- Reported calvings.
CREATE TABLE IF NOT EXISTS davka_otl (
  Davka_otl_ID INT NOT NULL AUTO_INCREMENT,
  cis_plem VARCHAR(14),
  cis_plemZ CHAR(2),
  cis_plemC CHAR(12),
  krok CHAR(3),
  podn CHAR(3),
  chom CHAR(3),
  Dat_otel DATE,
  znak_POHL CHAR(2),
  Status_zaznamu SMALLINT,
  ERR_oznam VARCHAR(60),
  PRIMARY KEY (Davka_otl_ID),
  KEY davka_otl_cow (cis_plem, Dat_otel)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- Log of insemination corrections (status 1) and deletions (status 2); rows are
-- only appended, listed by the date of writing and emptied before a backup.
CREATE TABLE IF NOT EXISTS davka_inso (
  Davka_inso_ID INT NOT NULL AUTO_INCREMENT,
  cis_plem VARCHAR(14),
  krok CHAR(3),
  podn CHAR(3),
  chom CHAR(3),
  dat_insem DATE,
  technik CHAR(6),
  znak_ktg CHAR(1),
  por_insem DOUBLE,
  por_reinsem DOUBLE,
  byk_lin VARCHAR(3),
  byk_reg CHAR(3),
  znak_tchl CHAR(2),
  znak_sexs CHAR(1),
  znak_tel CHAR(2),
  matka VARCHAR(14),
  znak_pret CHAR(1),
  cena_ukon DOUBLE,
  cena_davka DOUBLE,
  dodavatel_spol CHAR(2),
  dodavatel_str CHAR(3),
  status_zaznamu SMALLINT,
  dat_vstupu DATE,
  PRIMARY KEY (Davka_inso_ID),
  KEY davka_inso_written (dat_vstupu)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- Log of calving corrections and deletions.
CREATE TABLE IF NOT EXISTS davka_otlo (
  Davka_otlo_ID INT NOT NULL AUTO_INCREMENT,
  cis_plem VARCHAR(14),
  krok CHAR(3),
  podn CHAR(3),
  chom CHAR(3),
  znak_POHL CHAR(2),
  dat_otel DATE,
  status_zaznamu SMALLINT,
  dat_vstupu DATE,
  PRIMARY KEY (Davka_otlo_ID),
  KEY davka_otlo_written (dat_vstupu)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- ---------------------------------------------------------------------------
-- Work tables (derived rows only)
-- ---------------------------------------------------------------------------

-- Time line of every cow: typ '1' an insemination, '2' a calving.
-- The two event overviews are rebuilt whole at every start and after every
-- posting, so they live in Aria without a transaction log: on a national herd
-- that fills them in well under half the time InnoDB takes.
CREATE TABLE IF NOT EXISTS t_VprBykIns (
  krok CHAR(3),
  podn CHAR(3),
  chom CHAR(3),
  cis_plem VARCHAR(14),
  datum DATE,
  typ CHAR(1),
  por_insem DOUBLE,
  zn_REinsem CHAR(2),
  por_REinsem DOUBLE,
  znak_KTG CHAR(1),
  byk_lin VARCHAR(3),
  byk_reg CHAR(3),
  technik CHAR(6),
  znak_TCHL CHAR(2),
  znak_SEXS CHAR(1),
  znak_TEL CHAR(2),
  dodavatel_spol CHAR(2),
  dodavatel_str CHAR(3),
  cena_ukon DOUBLE,
  cena_davka DOUBLE,
  dat_vstupu DATE,
  ET_matka VARCHAR(14),
  ET_znak CHAR(1),
  por_lakt DOUBLE,
  znak_pohl CHAR(2),
  KEY t_vprbykins_cow (cis_plem, datum),
  KEY t_vprbykins_herd (krok, podn, chom)
) ENGINE=Aria TRANSACTIONAL=0 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- The insemination rows of the time line, the input of the insemination overview.
CREATE TABLE IF NOT EXISTS t_prBykIns (
  krok CHAR(3),
  podn CHAR(3),
  chom CHAR(3),
  cis_plem VARCHAR(14),
  dat_insem DATE,
  por_insem DOUBLE,
  zn_REinsem CHAR(2),
  por_REinsem DOUBLE,
  znak_KTG CHAR(1),
  byk_lin VARCHAR(3),
  byk_reg CHAR(3),
  technik CHAR(6),
  znak_TCHL CHAR(2),
  znak_SEXS CHAR(1),
  znak_TEL CHAR(2),
  ET_matka VARCHAR(14),
  znak_PRET CHAR(1),
  dodavatel_spol CHAR(2),
  dodavatel_str CHAR(3),
  cena_ukon DOUBLE,
  cena_davka DOUBLE,
  dat_otel DATE,
  dat_vstupu DATE,
  KEY t_prbykins_cow (cis_plem, dat_insem),
  KEY t_prbykins_herd (krok, podn, chom)
) ENGINE=Aria TRANSACTIONAL=0 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- Last stage of the insemination overview (per technician), the report's source.
CREATE TABLE IF NOT EXISTS t_TechIns (
  krok CHAR(3),
  podn CHAR(3),
  chom CHAR(3),
  cis_plem VARCHAR(14),
  dat_insem DATE,
  por_insem DOUBLE,
  zn_REinsem CHAR(2),
  por_REinsem DOUBLE,
  znak_KTG CHAR(1),
  byk_lin VARCHAR(3),
  byk_reg CHAR(3),
  technik CHAR(6),
  znak_TCHL CHAR(2),
  znak_SEXS CHAR(1),
  znak_TEL CHAR(2),
  ET_matka VARCHAR(14),
  znak_PRET CHAR(1),
  dodavatel_spol CHAR(2),
  dodavatel_str CHAR(3),
  cena_ukon DOUBLE,
  cena_davka DOUBLE,
  dat_otel DATE,
  dat_vstupu DATE,
  KEY t_techins_cow (cis_plem, dat_insem),
  KEY t_techins_herd (krok, podn, chom)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;
