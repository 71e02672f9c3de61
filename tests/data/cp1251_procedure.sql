/* Склад: процедура пересчёта остатков */
create table GOODS (ID integer, NAME varchar(40));
insert into GOODS values (1, 'Гвозди');
SET TERM ^ ;
create procedure RECOUNT as
begin
  update GOODS set NAME = 'Шурупы' where ID = 1;
end
^
SET TERM ; ^
