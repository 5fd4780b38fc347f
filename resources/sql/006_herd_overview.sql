-- Work tables of the herd overview: the cow card and the basic file (also the
-- export's). Each is emptied and filled again by its use (TRUNCATE commits
-- implicitly, so none of them is ever written inside a transaction).

-- The rows of the cow card: the cow's base record joined with each row of her
-- time line (one row holding only the base record when she has none).
CREATE TABLE IF NOT EXISTS t_plemIns (
  krok CHAR(3),
  podn CHAR(3),
  chom CHAR(3),
  cis_plem VARCHAR(14),
  nazov_podnik VARCHAR(50),
  nazov_chov VARCHAR(35),
  dat_nar DATE,
  plemeno VARCHAR(80),
  matka VARCHAR(14),
  otec_lin VARCHAR(3),
  otec_reg CHAR(3),
  nazov_otec VARCHAR(40),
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
  ET_matka VARCHAR(14),
  ET_znak CHAR(1),
  znak_pohl CHAR(2)
) ENGINE=Aria TRANSACTIONAL=0 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- Each cow's latest insemination in its own right (por_REinsem = 0).
CREATE TABLE IF NOT EXISTS t_pinExpZVK (
  krok CHAR(3),
  podn CHAR(3),
  chom CHAR(3),
  cis_plem VARCHAR(14),
  dat_insem DATE,
  por_insem DOUBLE,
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
  KEY t_pinexpzvk_cow (cis_plem)
) ENGINE=Aria TRANSACTIONAL=0 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- Each cow's latest calving.
CREATE TABLE IF NOT EXISTS t_potExpZVK (
  krok CHAR(3),
  podn CHAR(3),
  chom CHAR(3),
  cis_plem VARCHAR(14),
  dat_otel DATE,
  por_lakt DOUBLE,
  znak_pohl CHAR(2),
  dat_vstupu DATE,
  KEY t_potexpzvk_cow (cis_plem)
) ENGINE=Aria TRANSACTIONAL=0 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- The basic file: one row per cow of tplem_zu with her latest insemination and
-- calving. znbr is VARCHAR so that its blank (not yet examined) is kept as a
-- blank and not read back empty as a CHAR column would.
CREATE TABLE IF NOT EXISTS zs (
  krok CHAR(3),
  podn CHAR(3),
  chom CHAR(3),
  plca VARCHAR(14),
  cpop VARCHAR(4),
  znet CHAR(1),
  krja CHAR(1),
  tech CHAR(6),
  znmb VARCHAR(1),
  pint DOUBLE,
  pser DOUBLE,
  pmed DOUBLE,
  blin VARCHAR(3),
  breg CHAR(3),
  dapi DATE,
  pori DOUBLE,
  znbr VARCHAR(1),
  daot DATE,
  dovy CHAR(2),
  davy DATE,
  KEY zs_cow (plca),
  KEY zs_herd (krok, podn, chom)
) ENGINE=Aria TRANSACTIONAL=0 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;
