-- Exchange tables of the export to the central office, in the office's
-- layout: filled from the herd tables by each export (TRUNCATE, then INSERT ...
-- SELECT) and emptied by the next cleaning of the work tables. Column types
-- follow the herd-record columns they are filled from; a one-character sign
-- that may hold a blank is VARCHAR so the blank is kept, not read back empty.

-- One row per insemination of tplem_in.
CREATE TABLE IF NOT EXISTS insvyk (
  ikokr CHAR(3),
  ipod CHAR(3),
  ichma CHAR(3),
  iplca VARCHAR(14),
  idain DATE,
  ipoin DOUBLE,
  ikrja CHAR(1),
  ivyse VARCHAR(1),
  iblin VARCHAR(3),
  ibreg CHAR(3),
  itech CHAR(6),
  itchl CHAR(2),
  iceuk DOUBLE,
  iceda DOUBLE,
  icvys DOUBLE,
  idaot DATE,
  ispot VARCHAR(1),
  icido CHAR(2),
  istr CHAR(3),
  KEY insvyk_cow (iplca)
) ENGINE=Aria TRANSACTIONAL=0 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- One row per embryo transfer of tplem_et.
CREATE TABLE IF NOT EXISTS embtr (
  ikokr CHAR(3),
  ipod CHAR(3),
  ichma CHAR(3),
  iplca VARCHAR(14),
  idain DATE,
  ikrja CHAR(1),
  imatk VARCHAR(14),
  iblin VARCHAR(3),
  ibreg CHAR(3),
  idaot DATE,
  itepr CHAR(1),
  KEY embtr_cow (iplca)
) ENGINE=Aria TRANSACTIONAL=0 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- One row per insemination with sexed semen (znak_SEXS above '0'); the cow
-- number split into its country and its number.
CREATE TABLE IF NOT EXISTS sexsem (
  ikokr CHAR(3),
  ipod CHAR(3),
  ichma CHAR(3),
  ist CHAR(2),
  iplca12 VARCHAR(12),
  idain DATE,
  ipoin DOUBLE,
  iblin VARCHAR(3),
  ibreg CHAR(3),
  iznak CHAR(1),
  icido CHAR(2),
  istr CHAR(3),
  KEY sexsem_cow (ist, iplca12)
) ENGINE=Aria TRANSACTIONAL=0 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;
